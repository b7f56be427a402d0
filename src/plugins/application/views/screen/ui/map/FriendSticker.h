#pragma once

#include "platform/display/Image.h"
#include "plugins/application/Prelude.h"

namespace game {

/// A friend's pink sticker at the point of the boss that the friend has reached. Making one starts the loading of the
/// friend's picture, for the strip of the stack.
class FriendSticker : public Image {
public:
    static constexpr Color PINK = 0xFF007C;

    FriendSticker(Ref<Texture> texture, std::string fbUid, int bossId);

    const std::string fbUid;
    const int bossId;
};

} // namespace game
