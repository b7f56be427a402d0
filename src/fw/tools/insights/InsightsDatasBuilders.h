// The standard payloads of analytics events. A payload of one key reaches the collector as its bare value.
#pragma once

#include "fw/Prelude.h"

namespace fw {

/// A payload value that the tracker replaces with the device's property of that key.
inline constexpr const char* AUTOFILL = "autofill";

// Describes the app and device at connection. Only the version and source have to be given; the
// remaining fields default to AUTOFILL and are left for the tracker to fill in.
struct InsightsConnectionDatasBuilder {
    static Value build(std::string_view version, std::string_view utm, std::string_view os = AUTOFILL,
                       std::string_view firmware = AUTOFILL, std::string_view model = AUTOFILL,
                       std::string_view screenSize = AUTOFILL, std::string_view connectionType = AUTOFILL,
                       std::string_view browser = AUTOFILL) {
        // The utm text goes under "source", and the version, though the first argument, comes
        // last. Both are text, so swapping them would still compile.
        return Value::record({{"source", utm},
                              {"os", os},
                              {"firmware", firmware},
                              {"model", model},
                              {"screen_size", screenSize},
                              {"connection_type", connectionType},
                              {"browser", browser},
                              {"version", version}});
    }
};

// Install and new-user events use this same type through the aliases below, so a change to its key
// changes all three payloads.
struct InsightsSourceDatasBuilder {
    static Value build(std::string_view utm) { return Value::record({{"source", utm}}); }
};
using InsightsInstallDatasBuilder = InsightsSourceDatasBuilder;
using InsightsCreateNewUserDatasBuilder = InsightsSourceDatasBuilder;

// Spending shares this type. With its single key, build(50) reaches the collector as plain 50.
struct InsightsEarnDatasBuilder {
    static Value build(double amount) { return Value::record({{"amount", amount}}); }
};
using InsightsSpendDatasBuilder = InsightsEarnDatasBuilder;

// Its one key means that the collector receives just the token text.
struct InsightsTokenDatasBuilder {
    static Value build(std::string_view notificationToken) { return Value::record({{"token", notificationToken}}); }
};

// The network id also travels as bare text.
struct InsightsSocialConnectionDatasBuilder {
    static Value build(std::string_view userNetworkID) { return Value::record({{"nid", userNetworkID}}); }
};

// Holds a count, which reaches the collector as a bare number.
struct InsightsViralityDatasBuilder {
    static Value build(double number) { return Value::record({{"nb", number}}); }
};

} // namespace fw
