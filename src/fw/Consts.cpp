/*
 * Defines the framework's settings with their defaults and hands them, together with the XML and
 * asset tables, to ProcessState::keep during static initialisation. The defaults hold until the
 * application or the launch parameters overwrite them. A new setting needs a definition here and,
 * to be treated like the rest, a place in that call. Static initialisers in other source files
 * cannot count on these strings being constructed yet.
 */
#include "fw/Consts.h"

#include "fw/tools/loaders/AssetsManager.h"
#include "fw/tools/loaders/XMLManager.h"
#include "platform/ProcessState.h"

namespace fw {

// Both stay 0 until the boot context copies the stage's size, so do not divide by them earlier.
double Consts::WIDTH = 0;
double Consts::HEIGHT = 0;

std::string Consts::REMOTE_SERVICE_URL;
std::string Consts::REMOTE_SERVICE_NAME = "AMFService";
std::string Consts::CLOUD_SERVICE_URL;
std::string Consts::CLOUD_SERVICE_NAME = "CloudService";

std::string Consts::INSIGHT_SERVICE_URL = "http://127.0.0.1/api";
// The two equal numbers are unrelated: the first counts tries, the second seconds.
int Consts::INSIGHT_EVENT_LIFETIME = 3;
int Consts::INSIGHT_SENDING_DELAY = 3;

std::string Consts::BASE_URL;
std::string Consts::NETWORK_PATH;
std::string Consts::ACCESS_TOKEN;
std::string Consts::USER_AUID;
std::string Consts::USER_NID;
int Consts::APP_ID = -1;
std::string Consts::ID;
std::string Consts::LOCALE;
std::string Consts::LANG;
std::string Consts::USER_AGENT;

// When the canvas carries launch parameters, the first two follow VERSION unless they are given
// their own value; otherwise all three remain "debug".
std::string Consts::MP3_VERSION = "debug";
std::string Consts::XML_VERSION = "debug";
std::string Consts::VERSION = "debug";

std::string Consts::FRAMEWORK_CONFIG_XML = "fw-config.xml";
std::string Consts::XML_PATH = "xml/";
std::string Consts::MO_PATH = "locale/";
std::string Consts::CSV_PATH = "csv/";
std::string Consts::LANG_FOLDER;
std::string Consts::SOUNDS_PATH = "sounds/";
std::string Consts::IMAGES_PATH = "images/";
std::string Consts::MODULES_PATH;

std::string Consts::DISPLAY_MODE = "undefined";
bool Consts::ENABLE_SYSTEM_PROPERTIES = true;
bool Consts::ENABLE_EVENTMAP_FIX = false;
bool Consts::DEBUG = false;
std::string Consts::TRAFFIC_SOURCE;

bool Consts::setBaseUrl(const std::string& url) {
    const bool accepted = url.empty() || url.starts_with("http://") || url.starts_with("https://");
    if (accepted) {
        BASE_URL = url;
    }
    return accepted;
}

namespace {

// With the settings, the tables that the boot fills in.
const bool kept =
    (platform::ProcessState::keep(
         Consts::WIDTH, Consts::HEIGHT, Consts::REMOTE_SERVICE_URL, Consts::REMOTE_SERVICE_NAME,
         Consts::CLOUD_SERVICE_URL, Consts::CLOUD_SERVICE_NAME, Consts::INSIGHT_SERVICE_URL,
         Consts::INSIGHT_EVENT_LIFETIME, Consts::INSIGHT_SENDING_DELAY, Consts::BASE_URL, Consts::NETWORK_PATH,
         Consts::ACCESS_TOKEN, Consts::USER_AUID, Consts::USER_NID, Consts::APP_ID, Consts::ID, Consts::LOCALE,
         Consts::LANG, Consts::USER_AGENT, Consts::MP3_VERSION, Consts::XML_VERSION, Consts::VERSION,
         Consts::FRAMEWORK_CONFIG_XML, Consts::XML_PATH, Consts::MO_PATH, Consts::CSV_PATH, Consts::LANG_FOLDER,
         Consts::SOUNDS_PATH, Consts::IMAGES_PATH, Consts::MODULES_PATH, Consts::DISPLAY_MODE,
         Consts::ENABLE_SYSTEM_PROPERTIES, Consts::ENABLE_EVENTMAP_FIX, Consts::DEBUG, Consts::TRAFFIC_SOURCE,
         XMLManager::FW_CONFIG, XMLManager::CONFIG, XMLManager::CONFIGS, XMLManager::TRAD, XMLManager::TRADS,
         XMLManager::XMLS, AssetsManager::ASSETS),
     true);

} // namespace

} // namespace fw
