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
    static inline std::string MoPub_Android = "c51e08a7d3b94f26e8a0c7d1b5f39e02";
    static inline std::string MoPub_iOS_iPhone = "7e4c0d19a8f35b62c0e7d4a91f3b8c56";
    static inline std::string MoPub_iOS_iPad = "3f9b1c7e05d24a68b9e1f0c37a6d2e84";
    static inline std::string MoPub_testMode_Android = "94d0b3e7c1a85f2d6e09b4c8a17f3d52";
    static inline std::string MoPub_testMode_iOS = "e2a7c49f1b0d36e58c4f9a27d03b1e6f";
    static inline bool MoPub_testMode = false;
    static inline int MoPub_timeOut = 3000;
    static inline std::string AdColony_iOS_APPID = "appd2b7e0f9c31a4e68b5";
    static inline std::string AdColony_iOS_V4VC_ZONE = "vze90b4d2f7a61c3058d";
    static inline std::string AdColony_iOS_VIDEO_ZONE;
    static inline std::string AdColony_Android_APPID = "app5c8e0f3a1d97b26e4c";
    static inline std::string AdColony_Android_V4VC_ZONE = "vz0f6a9e2c8b15d7403e";
    static inline std::string AdColony_Android_VIDEO_ZONE;
};

} // namespace game
