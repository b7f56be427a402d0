// The base of screens. The screen switcher registers the four callbacks below, the mediator calls `initialize`, and the
// screen then asks to be shown. One that overrides `show` or `hide` calls `showComplete` or `hideComplete` itself.
#pragma once

#include "utils/transitions/Transitions.h"
#include "utils/views/BasicStView.h"

namespace utils {

class StNavigationView : public BasicStView {
public:
    /// The screen asks for another, with the payload of the application's event of that purpose: name and argument.
    static constexpr EventType<std::string, std::string> CHANGE_VIEW{"changeView"};
    /// The screen of that name has finished hiding.
    static constexpr EventType<std::string> REMOVE_VIEW{"removeView"};
    /// The screen has finished showing.
    static constexpr EventType<> VIEW_READY{"viewReady"};
    /// The screen is built and may be shown.
    static constexpr EventType<> CAN_SHOW{"canShow"};

    using BasicStView::BasicStView;

    /// Builds the screen, once the atlas named by `useAtlas` is there; with `autoShow` it then asks to be shown.
    void initialize() override;
    /// Plays the entry transition.
    BasicStView& show() override;
    /// Plays the exit transition.
    BasicStView& hide() override;
    /// A toast has come to stand over the screen at `place`, in the stage's coordinates, or with none has gone. A
    /// screen that keeps something in sight moves it clear.
    virtual void toastStands(std::optional<Rect> /*place*/) {}

    /// Where the screen's popups go.
    Ref<Container> popupContainer;
    /// The argument of the change that made this screen; empty for none.
    std::string args;
    bool autoShow = true;

protected:
    /// For the constructor: the atlas to load before the build and to let go of at the end.
    void useAtlas(std::string atlasName) { _atlasName = std::move(atlasName); }
    /// For the constructor: the screen comes and goes at once.
    void useNoTransitions();

    void changeView(const std::string& viewName, const std::string& argument = {});
    virtual void showComplete();
    virtual void hideComplete();

    std::optional<BasicTransition> startTransition = StartTransition();
    std::optional<BasicTransition> endTransition = EndTransition();

private:
    void buildAndAnnounce();
    void playTransition(const std::optional<BasicTransition>& transition, const Callback<>& onComplete);

    std::string _atlasName;
};

} // namespace utils
