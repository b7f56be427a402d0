/*
 * Each object owns one uniquely named folder under the system's temporary path.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "whiskora-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary folder.");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace test
