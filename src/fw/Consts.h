#pragma once

#include <string>

namespace fw {

/// The framework's settings: where files and services are, the language, the analytics settings and the debug flag.
/// Anyone may read or write them; the application sets its own before the framework starts.
struct Consts {
    /// The stage's size when the boot context was made.
    static double WIDTH;
    static double HEIGHT;

    static std::string REMOTE_SERVICE_URL;
    static std::string REMOTE_SERVICE_NAME;
    static std::string CLOUD_SERVICE_URL;
    static std::string CLOUD_SERVICE_NAME;

    /// The analytics collector. Read once, when the tracker is built.
    static std::string INSIGHT_SERVICE_URL;
    /// How many times a stored analytics event is tried.
    static int INSIGHT_EVENT_LIFETIME;
    /// Quiet seconds before queued analytics events are posted; 0 posts each at once.
    static int INSIGHT_SENDING_DELAY;

    /// Prefix of every file the framework loads; empty for the installed files. A server's word for it goes through
    /// `setBaseUrl`.
    static std::string BASE_URL;
    static std::string NETWORK_PATH;
    static std::string ACCESS_TOKEN;
    static std::string USER_AUID;
    static std::string USER_NID;
    static int APP_ID;
    static std::string ID;
    static std::string LOCALE;
    static std::string LANG;
    static std::string USER_AGENT;

    static std::string MP3_VERSION;
    static std::string XML_VERSION;
    static std::string VERSION;

    static std::string FRAMEWORK_CONFIG_XML;
    static std::string XML_PATH;
    static std::string MO_PATH;
    static std::string CSV_PATH;
    static std::string LANG_FOLDER;
    static std::string SOUNDS_PATH;
    static std::string IMAGES_PATH;
    static std::string MODULES_PATH;

    static std::string DISPLAY_MODE;
    static bool ENABLE_SYSTEM_PROPERTIES;
    static bool ENABLE_EVENTMAP_FIX;
    /// Read when the canvas reaches the stage, to install the loggers.
    static bool DEBUG;
    static constexpr const char* MAIN_QUEUE = "BFW_Queue";
    /// The UTM query of the current launch.
    static std::string TRAFFIC_SOURCE;

    /// Takes a base URL that came from outside. Only an empty or an http(s) one is accepted, so that nobody can point
    /// the loaders at the player's own files. Returns whether it was.
    static bool setBaseUrl(const std::string& url);
};

} // namespace fw
