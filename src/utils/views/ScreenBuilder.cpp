#include "utils/views/ScreenBuilder.h"

namespace utils {

ScreenBuilder::ScreenBuilder(const std::string& id, const std::string& builderName)
    : StNavigationView(id), _id(id), _builderName(builderName.empty() ? id : builderName) {}

void ScreenBuilder::_buildView() {
    _uiBuilder = keep(UIBuilder::buildEntry(refOf(this), _builderName));
    // The build has renamed the screen, and the screen switcher knows it by its id.
    setName(_id);
    StNavigationView::_buildView();
}

} // namespace utils
