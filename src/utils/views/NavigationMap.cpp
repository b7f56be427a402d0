/*
 * Keeps views and popups in two separate maps, so a view and a popup may share a name. A view is
 * added first; the setters and addButton then change its entry in place, and return the map for
 * chaining.
 */
#include "utils/views/NavigationMap.h"

#include <stdexcept>

namespace utils {

NavigationMap& NavigationMap::addView(const std::string& viewName, ViewEntry entry) {
    // try_emplace leaves an existing entry as it was, so a refused duplicate does not alter the
    // first registration.
    if (!_views.try_emplace(viewName, std::move(entry)).second)
        throw std::logic_error("NavigationMap addView -> " + viewName + " already exist");
    return *this;
}

NavigationMap& NavigationMap::setViewClass(const std::string& viewName, ViewClass view) {
    registeredView(viewName).view = view;
    return *this;
}

NavigationMap& NavigationMap::setMediatorClass(const std::string& viewName, MediatorClass mediator) {
    registeredView(viewName).mediator = mediator;
    return *this;
}

// Buttons keep the order in which they were added, and a repeated name is not refused.
NavigationMap& NavigationMap::addButton(const std::string& viewName, std::string buttonName, std::string action) {
    registeredView(viewName).buttons.push_back({std::move(buttonName), std::move(action)});
    return *this;
}

NavigationMap& NavigationMap::addPopup(const std::string& popupName, PopupClass popup) {
    if (!_popups.try_emplace(popupName, PopupEntry{std::move(popup)}).second)
        throw std::logic_error("NavigationMap addPopup -> " + popupName + " already exist");
    return *this;
}

// The pointer stays good while the map lives: std::map does not move its entries when others are
// added, and none is erased here.
const NavigationMap::ViewEntry* NavigationMap::getView(const std::string& viewName) const {
    const auto found = _views.find(viewName);
    return found == _views.end() ? nullptr : &found->second;
}

const NavigationMap::PopupEntry* NavigationMap::getPopup(const std::string& popupName) const {
    const auto found = _popups.find(popupName);
    return found == _popups.end() ? nullptr : &found->second;
}

NavigationMap::ViewEntry& NavigationMap::registeredView(const std::string& viewName) {
    const auto found = _views.find(viewName);
    if (found == _views.end())
        throw std::logic_error("NavigationMap addView -> " + viewName + " is undefined");
    return found->second;
}

} // namespace utils
