// What the player asked for on the command line.
#pragma once

#include "platform/device/DeviceProfile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct LaunchOptions {
    DeviceKind device = DeviceKind::Android;
    int width = 960;
    int height = 640;
    /// A language tag; empty for the system's language.
    std::string language;
    /// Where saves go; empty for the default of `Folders::data()`.
    std::filesystem::path dataDirectory;
    /// The gateway of a server that runs elsewhere; empty when the game is to host its own.
    std::string serverUrl;
    bool debug = false;
    /// The launch link, if one was given. It is outside input.
    std::vector<std::string> arguments;
};

} // namespace platform
