// The table of screens by name. Registering a name twice, or changing one that is not there, throws `std::logic_error`.
#pragma once

#include "platform/mvc/MediatorMap.h"
#include "utils/views/StNavigationView.h"

#include <map>

namespace utils {

class Popup;

class NavigationMap : public Object {
public:
    using ViewClass = Ref<StNavigationView> (*)();
    /// Binds the screen's class to that of its mediator.
    using MediatorClass = void (*)(MediatorMap&);
    using PopupClass = std::function<Ref<Popup>(const Ref<Container>& owner)>;

    struct ButtonEntry {
        std::string name;
        std::string action;
    };

    struct ViewEntry {
        /// Null for a view that cannot be made without arguments.
        ViewClass view = nullptr;
        MediatorClass mediator = nullptr;
        bool showNavigation = true;
        std::vector<ButtonEntry> buttons{};
    };

    struct PopupEntry {
        PopupClass popup;
    };

    /// `addView<MapScreen, MapMediator>("MapScreen")`.
    template <class View, class ViewMediator>
    NavigationMap& addView(const std::string& viewName, bool showNavigation = true) {
        ViewEntry entry{.mediator = [](MediatorMap& map) { map.mapView<View, ViewMediator>(); },
                        .showNavigation = showNavigation};
        if constexpr (std::is_default_constructible_v<View>)
            entry.view = []() -> Ref<StNavigationView> { return make<View>(); };
        return addView(viewName, std::move(entry));
    }
    NavigationMap& addView(const std::string& viewName, ViewEntry entry);
    NavigationMap& setViewClass(const std::string& viewName, ViewClass view);
    NavigationMap& setMediatorClass(const std::string& viewName, MediatorClass mediator);
    NavigationMap& addButton(const std::string& viewName, std::string buttonName, std::string action);
    NavigationMap& addPopup(const std::string& popupName, PopupClass popup);

    /// Each is null for an unknown name.
    const ViewEntry* getView(const std::string& viewName) const;
    const PopupEntry* getPopup(const std::string& popupName) const;
    const std::map<std::string, ViewEntry>& views() const { return _views; }

protected:
    void setUp() override { initialize(); }
    /// For a derived class to fill the table.
    virtual void initialize() {}

private:
    ViewEntry& registeredView(const std::string& viewName);

    std::map<std::string, ViewEntry> _views;
    std::map<std::string, PopupEntry> _popups;
};

} // namespace utils
