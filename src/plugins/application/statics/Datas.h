#pragma once

#include <string>

namespace game {

/// The application's constants, and the settings that the game server replaces at run time.
struct Datas {
    static constexpr const char* GAME_TYPE_TOURNAMENT = "tournament";
    static constexpr const char* GAME_TYPE_BOSS = "boss";
    /// The kind of the duel being played, which decides how it ends.
    static inline std::string DUEL_TYPE;
    /// Taken from the current boss when a share leads to an account merge.
    static inline int boss_modificator = 0;

    /// The game's page on the social network, and where the pictures of posts are.
    static inline std::string URL_TAB = "https://whiskora.example/";
    static inline std::string URL_BASE = "https://whiskora.example/";

    /// Seconds in the background after which a return logs in again.
    static constexpr int TIME_AFTER_REACTIVE = 60;

    /// Empty while the configured gateway is used.
    static inline std::string SERVICE_URL;
    static inline std::string SERVICE_NAME = "MobileService";
    static inline std::string SERVICE_VERSION = "1.3.1";

    static inline std::string SERVER_VERSION = "1.3.0";
    static inline std::string SERVER_HOST = "127.0.0.1";
    static inline int SERVER_PORT = 4242;
};

} // namespace game
