#include "core/DamagedContent.h"

#include "platform/device/Runtime.h"

namespace core {

void failToGoOn(const std::string& file) {
    // Not translated: the texts may be the very file that is damaged.
    platform::Runtime::showFatalError("A file of the game is missing or damaged: " + file);
}

} // namespace core
