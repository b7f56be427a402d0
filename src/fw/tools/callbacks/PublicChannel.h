#pragma once

#include "fw/tools/callbacks/Delegate.h"
#include "platform/ProcessState.h"
#include "platform/display/Geometry.h"

namespace fw {

/// The application-wide named callbacks: `PublicChannel::getInstance().callEvent(PublicChannel::SHOW_LOADING)`.
/// The shell registers the handlers; calling a name before that throws.
class PublicChannel {
public:
    /// With the progress, up to 100.
    static constexpr EventType<int> UPDATE_PRELOADER{"PublicChannel.updatePreloader"};
    static constexpr EventType<> SHOW_LOADING{"PublicChannel.showLoading"};
    static constexpr EventType<> HIDE_LOADING{"PublicChannel.hideLoading"};
    /// The rectangle's x and y are the spinner's centre.
    static constexpr EventType<Rect> SHOW_SIMPLE_LOADING{"PublicChannel.showSimpleLoading"};
    /// With what to call once the spinner is gone, if anything.
    static constexpr EventType<Callback<>> HIDE_SIMPLE_LOADING{"PublicChannel.hideSimpleLoading"};
    static constexpr EventType<> DESACTIVE{"PublicChannel.desactive"};
    static constexpr EventType<> REACTIVE{"PublicChannel.reactive"};
    static constexpr EventType<> APP_READY{"appReady"};
    static constexpr EventType<> ADD_TEXT{"addText"};
    static constexpr EventType<> REMOVE_TEXT{"removeText"};

    static PublicChannel& getInstance();
    PublicChannel(const PublicChannel&) = delete;

    /// The handler stays for the whole run, unless another replaces it.
    template <class... Args, class... Values>
    void addEvent(const EventType<Args...>& eventName, const Exactly<Callback<Args...>>& method,
                  const Values&... args) {
        _delegate.add(eventName, method, args...);
    }

    template <class... Args, class... Values>
    void callEvent(const EventType<Args...>& eventName, const Values&... args) {
        _delegate.call(eventName, args...);
    }

    template <class... Args>
    void setArgs(const EventType<Args...>& eventName, const Exactly<Args>&... args) {
        _delegate.setArgs(eventName, args...);
    }

    bool eventExist(const AnyEventType& eventName) const { return _delegate.eventExist(eventName); }

private:
    friend class ProcessWide<PublicChannel>;
    PublicChannel() = default;

    Delegate _delegate;
};

} // namespace fw
