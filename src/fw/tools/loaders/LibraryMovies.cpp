/*
 * Keeps a process-wide table of factories by file name, in which the last path segment of a URL is
 * looked up.
 */
#include "fw/tools/loaders/LibraryMovies.h"

#include "fw/tools/text/UtilsString.h"
#include "platform/ProcessState.h"
#include "platform/data/Strings.h"

namespace fw {
namespace {

std::map<std::string, LibraryMovies::Create>& movies() {
    static platform::ProcessWide<std::map<std::string, LibraryMovies::Create>> byFileName;
    return *byFileName;
}

} // namespace

// A second factory under the same name replaces the first.
void LibraryMovies::add(const std::string& fileName, Create create) {
    movies()[fileName] = std::move(create);
}

Ref<Object> LibraryMovies::create(const std::string& url, const LaunchParameters& parameters) {
    // The query is cut off first, so a slash inside it cannot pass for part of the path.
    // "lib/arcade.lib?version=2" finds "arcade.lib", and the factory still receives the full URL.
    const std::string path = split(url, "?").front();
    const auto found = movies().find(split(path, "/").back());
    return found == movies().end() ? nullptr : found->second(url, parameters);
}

std::string LibraryMovies::fileNameOf(const std::string& name) {
    return UtilsString::contains(name, EXTENSION) ? name : name + std::string(EXTENSION);
}

} // namespace fw
