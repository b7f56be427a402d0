/*
 * Starts Xvfb as a child process, reads from a pipe which display number it took, and points
 * DISPLAY and SDL at it. The destructor ends the child and waits for it, so no zombie stays
 * behind.
 */
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

namespace test {

VirtualScreen::VirtualScreen(const std::optional<std::filesystem::path>& screenFolder) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const std::string descriptor = std::to_string(channel[1]);
    std::vector<const char*> words = {"Xvfb", "-displayfd", descriptor.c_str(), "-screen",
                                      "0",    "960x640x24", "-noreset"};
    if (screenFolder) {
        std::filesystem::create_directories(*screenFolder);
        words.insert(words.end(), {"-fbdir", screenFolder->c_str()});
        _screenFile = *screenFolder / "Xvfb_screen0";
    }
    words.push_back(nullptr);
    EXPECT_EQ(posix_spawnp(&_server, words[0], nullptr, nullptr, const_cast<char**>(words.data()), environ), 0);
    // With its own copy of the write end still open, the loop below would wait forever for a
    // server that exits without sending a number.
    close(channel[1]);
    std::string name = ":";
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) {
        name += digit;
    }
    close(channel[0]);
    setenv("DISPLAY", name.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

VirtualScreen::~VirtualScreen() {
    if (_server > 0) {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
}

} // namespace test
