#pragma once

#include "plugins/application/Prelude.h"

namespace game {

/// Typed access to the game's settings in "app-config.xml" and to its gateway in "fw-config.xml".
struct Config {
    static int deckLength();
    /// The boss from which duel bonuses are offered.
    static int bonusLevel();
    static int nMap();

    static std::string text(std::string_view key);
    /// For this run only.
    static void setText(std::string_view key, std::string_view value);

    /// "Did", "Facebook", or empty before the first login of the run.
    static std::string accountType() { return text("accountType"); }
    static bool isSocialAccount();

    static bool isDevServer();
    /// The configured gateway followed by the application id and a slash.
    static std::string gatewayUrl();
};

} // namespace game
