// An X server of the test's own, 960x640, named by DISPLAY for as long as the object lives. Given a folder, it also
// keeps its screen there as a file that can be read at any moment.
#pragma once

#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace test {

class VirtualScreen {
public:
    explicit VirtualScreen(const std::optional<std::filesystem::path>& screenFolder = std::nullopt);
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// The screen's file, in the X window dump format; empty without a folder.
    const std::filesystem::path& screenFile() const { return _screenFile; }

private:
    pid_t _server = 0;
    std::filesystem::path _screenFile;
};

} // namespace test
