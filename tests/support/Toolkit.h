// What screens and widgets need, without the game around them: a measured stage, the fonts, the English texts, the
// layouts and the atlases that are always loaded, all from the baked content.
#pragma once

#include "platform/Report.h"
#include "utils/Toolkit.h"

namespace test {

class Toolkit {
public:
    explicit Toolkit(platform::PixelSize stageSize = platform::Display::DEFAULT_SIZE);
    Toolkit(const Toolkit&) = delete;
    /// Fails the test for every reported problem that it has not taken.
    ~Toolkit();

    /// The details of the problems reported since the last call.
    std::vector<std::string> takeProblems();

    /// Puts a finger on the middle of a node, or lifts it there.
    static void press(platform::AnyNode node);
    static void release(platform::AnyNode node);
    static void tap(platform::AnyNode node);

    /// Fails the test unless a dialog stands above everything, as when a file of the game is damaged; closes it.
    static void closeDialog();

    /// A sprite on the stage, and the layer for popups above it. The popup manager switches the first one's touches.
    platform::Ref<platform::Sprite> screens;
    platform::Ref<platform::Sprite> popups;

private:
    std::shared_ptr<std::vector<std::string>> _problems = std::make_shared<std::vector<std::string>>();
};

} // namespace test
