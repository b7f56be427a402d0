// The install source: the referrer with which the game was installed, and when.
#pragma once

#include "fw/Prelude.h"

namespace sourcetracking {

using namespace platform;

class SourceTrackingEvent {
public:
    static constexpr EventType<SourceTrackingEvent> APPLICATION_INSTALL{"application_install"};
    static constexpr EventType<SourceTrackingEvent> APPLICATION_INSTALL_TRACKED{"application_install_tracked"};

    explicit SourceTrackingEvent(std::optional<std::string> utm = std::nullopt, std::int32_t timestamp = -1)
        : _utm(std::move(utm)), _timestamp(timestamp) {}

    /// A query of utm_source, utm_medium and utm_campaign; none when not given.
    const std::optional<std::string>& utm() const { return _utm; }
    /// -1 when not given.
    std::int32_t timestamp() const { return _timestamp; }

private:
    std::optional<std::string> _utm;
    std::int32_t _timestamp;
};

} // namespace sourcetracking
