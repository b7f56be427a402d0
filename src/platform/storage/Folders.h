// Where the program finds its content and keeps its saves. The program's start, or a test, sets them once.
#pragma once

#include "platform/data/Result.h"

#include <filesystem>
#include <string_view>

namespace platform {

class Folders {
public:
    /// The baked content; by default "../share/whiskora" from the running program.
    static const std::filesystem::path& content();
    static void setContent(std::filesystem::path folder);

    /// The saves; by default "whiskora" under `$XDG_DATA_HOME`.
    static const std::filesystem::path& data();
    static void setData(std::filesystem::path folder);

    /// "whiskora" under `$XDG_CONFIG_HOME`.
    static std::filesystem::path config();

    /// The content file that a URL such as "sounds/keys.mp3?version=1" names. No URL leads out of the content folder.
    static Result<std::filesystem::path> contentFile(std::string_view url);
};

} // namespace platform
