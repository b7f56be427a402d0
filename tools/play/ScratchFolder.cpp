/*
 * Ties a temporary folder's life to an object.
 */
#include "tools/play/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace play {

ScratchFolder::ScratchFolder(std::string_view program) {
    std::string pattern = std::filesystem::temp_directory_path() / (std::string(program) + "-XXXXXX");
    // mkdtemp replaces the X's in place, so pattern is a real path only after success.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder like " + pattern);
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so errors are dropped.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace play
