/*
 * Works out the content, data and configuration folders from the environment and the program's own
 * location. The content and data folders are each kept in one place that getter and setter share,
 * while the configuration folder is worked out afresh on every call.
 */
#include "platform/storage/Folders.h"

#include "platform/ProcessState.h"

#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view APPLICATION_FOLDER = "whiskora";

fs::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// An unset or relative variable gives way to the default: with HOME at /home/player, the data
// folder is /home/player/.local/share/whiskora.
fs::path userFolder(const char* variable, std::string_view defaultUnderHome) {
    const fs::path chosen = environmentPath(variable);
    return (chosen.is_absolute() ? chosen : environmentPath("HOME") / defaultUnderHome) / APPLICATION_FOLDER;
}

fs::path installedContent() {
    std::error_code unknown;
    // A program at /opt/game/bin/app finds its content in /opt/game/share/whiskora.
    return fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "share" / APPLICATION_FOLDER;
}

fs::path& contentFolder() {
    static ProcessWide<fs::path> folder(&installedContent);
    return *folder;
}

fs::path& dataFolder() {
    static ProcessWide<fs::path> folder([] { return userFolder("XDG_DATA_HOME", ".local/share"); });
    return *folder;
}

} // namespace

const fs::path& Folders::content() {
    return contentFolder();
}

void Folders::setContent(fs::path folder) {
    contentFolder() = std::move(folder);
}

const fs::path& Folders::data() {
    return dataFolder();
}

void Folders::setData(fs::path folder) {
    dataFolder() = std::move(folder);
}

fs::path Folders::config() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

Result<fs::path> Folders::contentFile(std::string_view url) {
    // Dropping the leading slash matters, since joining an absolute path would replace the content
    // folder. Normalising leaves ".." only at the front: "a/../b" becomes "b", but "a/../../b"
    // becomes "../b" and is refused.
    const fs::path inside = fs::path(url.substr(0, url.find('?'))).relative_path().lexically_normal();
    if (inside.empty() || *inside.begin() == "..")
        return Failure{"Not a content file: " + std::string(url)};
    return content() / inside;
}

} // namespace platform
