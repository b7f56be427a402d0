#pragma once

#include "platform/display/Geometry.h"
#include "platform/mvc/Mediator.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Sprite;
}

namespace utils {
class StNavigationView;
}

namespace game {

class ApplicationGpu;
class Header;
class LittleNotification;
class TutorialStage;

/// Owns the layers of the display and the one current screen, and plays the change from one screen to the next.
class StageMediator : public MediatorOf<ApplicationGpu> {
protected:
    void onRegister() override;
    void onRemove() override;

private:
    struct Destination {
        std::string name;
        std::string argument;
    };

    void buildLayers();
    void listenToBus();
    void setScreensTouchable(bool touchable);

    void changeView(const std::string& name, const std::string& argument);
    void replaceView(const std::string& name);
    void cleanView();
    void buildNextView();
    void onCanShow();
    void onViewReady();

    void createHeader();
    void removeHeader();

    bool isDuelShown() const;
    void onPlayerLeft(int seat, const std::string& gender, int auid);
    void onPlayerKicked(bool isLocalPlayer, const std::string& gender);

    void onNotEnoughCredits(int currency);
    void showToast(const Ref<LittleNotification>& toast);
    void removeToast(const Ref<LittleNotification>& toast);

    Ref<Sprite> _viewsContainer;
    Ref<Sprite> _popupContainer;
    Ref<StNavigationView> _currentView;
    /// Set while the current screen is hiding.
    std::optional<Destination> _next;
    Ref<Header> _header;
    Ref<TutorialStage> _tutorial;
    /// Where the toast on display stands once it has slid up.
    std::optional<Rect> _toastPlace;
};

} // namespace game
