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

    /// The accounts of the phone services: attribution, remote pushes, interstitials and rewarded videos.
    static inline std::string ADJUST_APP_TOKEN = "w7k2m9q4x1z6";
    static inline std::string PUSH_SENDER_ID = "4817206653471";
    static inline std::string MoPub_Android = "4f1c9a7e2b6d4e8fa3c5b7d9e1f20a4c";
    static inline std::string MoPub_iOS_iPhone = "8d2e6f0a4c8b1e5d9f3a7c1e5b9d3f7a";
    static inline std::string MoPub_iOS_iPad = "2b7f1d5a9e3c7b1f5d9a3e7c1b5f9d3a";
    static inline std::string MoPub_testMode_Android = "6a0e4c8f2d6b0a4e8c2f6d0b4a8e2c6f";
    static inline std::string MoPub_testMode_iOS = "0c4a8e2f6b0d4c8a2e6f0b4d8c2a6e0f";
    static inline bool MoPub_testMode = false;
    static inline int MoPub_timeOut = 3000;
    static inline std::string AdColony_iOS_APPID = "app3f8a1c6e9b2d5f7a04";
    static inline std::string AdColony_iOS_V4VC_ZONE = "vz7e2b9d4a1f6c8e3b05";
    static inline std::string AdColony_iOS_VIDEO_ZONE;
    static inline std::string AdColony_Android_APPID = "app9c4e7a2f5b8d1e6c03";
    static inline std::string AdColony_Android_V4VC_ZONE = "vz1a6d3f8c5e2b9a7d04";
    static inline std::string AdColony_Android_VIDEO_ZONE;
};

} // namespace game
