/*
 * Runs the life of a module's context: initializeContext must fill _context, or the start throws,
 * and tearDown destroys the context before the sprite's own teardown.
 */
#include "fw/core/modules/ApplicationModule.h"

#include "fw/core/errors/BFWError.h"

namespace fw {

void ApplicationModule::initializeModule(Container* view, const Ref<Injector>& parentInjector) {
    initializeContext(view, parentInjector);
    if (!_context)
        throw BFWError(qualifiedClassName(typeid(*this)) + " : l'attribut _context est null.");
    _context->startup();
}

void ApplicationModule::tearDown() {
    destroyAndReset(_context);
    Sprite::tearDown();
}

} // namespace fw
