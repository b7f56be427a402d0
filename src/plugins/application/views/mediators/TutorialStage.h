#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/FTUStatus.h"

namespace platform {
class Container;
class Quad;
class Sprite;
} // namespace platform

namespace utils {
class StNavigationView;
}

namespace game {

class FTUView;

/// The stage's share in the tutorial: it lays the overlay and its mask over everything, tells the overlay which screen
/// lies beneath it, and opens the header's buttons as the player gets on.
class TutorialStage : public Actor {
public:
    TutorialStage(const Ref<Container>& root, const Ref<Container>& popupContainer);

    void setCurrentScreen(const Ref<StNavigationView>& screen);

protected:
    void setUp() override;

private:
    void onStep(bool pushMode, const FTUStatus& status);
    void buildOverlay(bool pushMode, const FTUStatus& status);
    void openButtonsUpTo(int boss);
    void end();
    void fadeMask(double alpha);

    Weak<Container> _root;
    Weak<Container> _popupContainer;
    Weak<StNavigationView> _currentScreen;
    Ref<Quad> _mask;
    Ref<Sprite> _ftuContainer;
    Ref<FTUView> _overlay;
};

} // namespace game
