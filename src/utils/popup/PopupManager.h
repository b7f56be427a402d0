// The one stack of popups. It dims the screens beneath, and animates a snapshot of a popup in place of the popup
// itself. It does one thing at a time: what is asked for during a transition waits its turn. It keeps the popups it is
// given, and destroys them once they have gone.
#pragma once

#include "utils/popup/Popup.h"

#include <deque>

namespace utils {

class PopupManager : public Object {
public:
    static constexpr EventType<> ON_SHOW_COMPLETE{"PopupManager.onShowComplete"};

    static PopupManager& getInstance();

    /// Shows the popup over any other; `withHeader` centres it in the area below the header.
    void addPopup(const Ref<Popup>& popup, bool withHeader = true);
    /// Closes the current popup, without its `onClose`, and shows this one in its place.
    void replacePopup(const Ref<Popup>& newPopup);
    /// Destroys every popup at once, the waiting ones too, and enables the screens.
    void removeAllPopup();

    /// The top of the stack, or null.
    Ref<Popup> currentPopup() const;

    /// Called once, when the next popup has scaled in.
    void addShowComplete(const Callback<>& onShown) { _delegate.add(ON_SHOW_COMPLETE, onShown); }
    /// What makes the screens beneath touchable again, and untouchable.
    void setEnableFunction(const Callback<>& fct) { _delegate.add(ENABLE, fct); }
    void setDisableFunction(const Callback<>& fct) { _delegate.add(DISABLE, fct); }

protected:
    /// Every popup, shown or waiting, goes with the manager.
    void tearDown() override;

private:
    friend class platform::Factory;
    PopupManager() = default;

    static constexpr EventType<> ENABLE{"enable"};
    static constexpr EventType<> DISABLE{"disable"};

    struct Request {
        enum class Kind { Add, Replace, Close };
        Kind kind;
        Ref<Popup> popup;
        bool withHeader = true;
    };

    struct Entry {
        enum class State { Building, Moving, Shown, Covered };
        Ref<Popup> popup;
        double headerHeight = 0;
        State state = State::Building;
        Ref<Image> snapshot{};
    };

    bool takeOver(const Ref<Popup>& popup);
    void request(Request request);
    void advance();
    void serve(const Request& request);
    bool isBusy() const;

    void open(const Ref<Popup>& popup, bool withHeader);
    void onReady(const Popup* popup);
    void scaleIn(const Popup* popup);
    void onScaledIn(const Popup* popup);
    void slideOut(Entry& entry);
    void slideBack(Entry& entry);
    void onCloseAsked(const Weak<Popup>& popup);
    void close(const Popup* popup);
    void onScaledOut(const Popup* popup);
    void onDestroyed(const Popup* popup);

    Entry* find(const Popup* popup);
    Ref<Popup> takeOffStack(const Popup* popup);
    static void swapForSnapshot(Entry& entry);
    void destroyDropped();

    void putOnTop(Popup& popup);
    void liftProtectScreen();
    void onProtectScreenGone();

    /// Bottom first. Only the top one is ever building or moving.
    std::vector<Entry> _stack;
    std::deque<Request> _requests;
    /// Closed popups, which go before another is built so that they cannot free its atlas.
    std::vector<Ref<Popup>> _dropped;
    Ref<Quad> _protectScreen;
    bool _isLifting = false;
    Delegate _delegate;
};

} // namespace utils
