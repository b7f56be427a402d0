#include "platform/events/Object.h"

namespace platform {

Object::Object() = default;
Object::~Object() = default;

void Object::destroy() {
    if (std::exchange(_destroyed, true))
        return;
    // Tearing down often makes the last owner let go.
    const Ref<Object> alive = weak_from_this().lock();
    tearDown();
}

Ref<Object> Factory::adopt(Object* object) {
    return Ref<Object>(object);
}

} // namespace platform
