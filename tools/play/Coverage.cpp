#include "tools/play/Coverage.h"

#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "tools/play/Scene.h"
#include "utils/popup/PopupManager.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace play {

using namespace platform;

namespace {

constexpr const char* RECORD_VARIABLE = "WHISKORA_LAYOUT_RECORD";

/// Opens the record in `mode`, or gives null when the run keeps none.
std::unique_ptr<std::FILE, int (*)(std::FILE*)> openRecord(const char* mode) {
    const char* path = std::getenv(RECORD_VARIABLE);
    return {path && *path ? std::fopen(path, mode) : nullptr, std::fclose};
}

} // namespace

std::string shownClassOf(const Node& node) {
    // A popup is a widget that builds into a plain sprite: only the manager knows which one it is.
    const Ref<utils::Popup> popup = utils::PopupManager::getInstance().currentPopup();
    if (popup && popup->ui.get() == &node) {
        return classNameOf(typeid(*popup));
    }
    return classNameOf(node);
}

void startLayoutRecord() {
    openRecord("w");
}

void recordLayoutClasses(const std::vector<std::string>& classes) {
    // Appended, so that each part of a run that restarts the game adds what it saw.
    const auto record = openRecord("a");
    if (!record) {
        return;
    }
    const std::string language = Device::current().profile().capabilities.language;
    const PixelSize size = Display::size();
    for (const std::string& name : classes) {
        fmt::print(record.get(), "{} {}x{} {}\n", language, size.width, size.height, name);
    }
}

} // namespace play
