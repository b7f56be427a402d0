#include "Whiskora_mobilePreloader.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "platform/time/Random.h"
#include "plugins/application/Application.h"
#include "plugins/application/statics/EmbeddedFiles.h"
#include "utils/ui/Compose.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* SPLASH = "images/preloader/splash.png";
constexpr const char* SMALL_SPLASH = "images/preloader/splashHalf.atf";
constexpr double SPLASH_WIDTH = 1920;
constexpr double SPLASH_HEIGHT = 1280;
constexpr int FRAMES_PER_TIP = 120;
constexpr double DEGREES_PER_FRAME = 6;

// The loader is laid out for a screen 1920 wide, about its top centre.
constexpr double DESIGN_WIDTH = 1920;
constexpr double LOADER_HEIGHT = 290;
constexpr Point TUBE{-560, 0};
constexpr Point LIQUID{TUBE.x + 88, TUBE.y + 30};
constexpr Point SPINNER{660, 60};
constexpr double SPINNER_WIDTH = 150;
constexpr Rect TIP{-880, 140, 1760, 130};
constexpr double TIP_SIZE = 48;
constexpr Color CREAM = 0xFFF3D6;

} // namespace

void Whiskora_mobilePreloader::init() {
    addSplash();
    addEventListener(NodeEvent::ENTER_FRAME, callback(&Whiskora_mobilePreloader::onFirstFrames));
}

void Whiskora_mobilePreloader::addSplash() {
    // The half-sized picture wherever it need not be enlarged, in the file that unpacks fastest: it is read before the
    // first frame of all.
    const bool isHalfEnough = std::max(stageWidth() / SPLASH_WIDTH, stageHeight() / SPLASH_HEIGHT) <= 0.5;
    const auto splash = addChild(embeddedImage(isHalfEnough ? SMALL_SPLASH : SPLASH));
    splash->setScale(std::max(stageWidth() / splash->width(), stageHeight() / splash->height()));
    splash->setBlendMode(BlendMode::None);
    centerHorizontally(splash, stageWidth() / 2);
}

void Whiskora_mobilePreloader::onFirstFrames() {
    // This frame's listeners come before it is drawn: the splash is on the screen from the next one.
    if (_framesOfSplash++ == 0)
        return;
    removeEventListeners(NodeEvent::ENTER_FRAME);
    addChild(embeddedImage("images/preloader/background.png"))->setSize(stageWidth(), stageHeight());
    for (const Xml& tip : embeddedXml("xml/LoadingText.xml").child(Application::chooseLanguage()).children("string"))
        _tips.push_back(tip.text());
    addLoader();
    showRandomTip();
    addEventListener(NodeEvent::ENTER_FRAME, callback(&Whiskora_mobilePreloader::onFrame));
}

void Whiskora_mobilePreloader::addLoader() {
    const double scale = stageWidth() / DESIGN_WIDTH;
    const auto loader = addSprite(this, stageWidth() / 2, stageHeight() - LOADER_HEIGHT * scale);
    loader->setName("loader");
    loader->setScale(scale);
    addAt(loader, embeddedImage("images/preloader/tube.png"), TUBE.x, TUBE.y);
    _liquid = addAt(loader, embeddedImage("images/preloader/liquid.png"), LIQUID.x, LIQUID.y);
    _liquid->setName("maskLiquid");
    _liquid->setScaleX(0);
    _spinner = addAt(loader, makeSpinnerImage(), SPINNER.x, SPINNER.y);
    scaleToWidth(_spinner, SPINNER_WIDTH);

    // Beside the loader and not in it, so that its letters are drawn at the size they are shown.
    _tip =
        addAt(this, make<TextField>(TIP.width * scale, TIP.height * scale, "", "VezeduRavur", TIP_SIZE * scale, CREAM),
              std::floor(loader->x() + TIP.x * scale), std::floor(loader->y() + TIP.y * scale));
    _tip->setName("tip");
    _tip->setAutoScale(true);
}

void Whiskora_mobilePreloader::showRandomTip() {
    _framesOfTip = 0;
    if (!_tips.empty())
        _tip->setText(_tips[Random::shared().below(_tips.size())]);
}

void Whiskora_mobilePreloader::onFrame() {
    if (_framesOfTip++ == FRAMES_PER_TIP)
        showRandomTip();
    _spinner->setRotation(_spinner->rotation() + radians(DEGREES_PER_FRAME));
    if (_liquid->scaleX() < _target)
        _liquid->setScaleX(static_cast<double>(++_frames) / FRAMES_TO_FILL);
    if (complete()) {
        removeEventListeners(NodeEvent::ENTER_FRAME);
        dispatchEvent(COMPLETE);
    }
}

} // namespace game
