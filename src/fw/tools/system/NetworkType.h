#pragma once

namespace fw {

/// The kinds of connection that `SystemProperties::connectionType` reports.
struct NetworkType {
    static constexpr const char* TYPE_WEB = "web";
    static constexpr const char* TYPE_WIFI = "wifi";
    static constexpr const char* TYPE_3G = "3g";
    static constexpr const char* TYPE_UNKNOWN = "unknown";
    static constexpr const char* TYPE_NONE = "none";
};

} // namespace fw
