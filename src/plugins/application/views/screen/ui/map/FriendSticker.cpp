/*
 * Tints a friend's image and requests the picture by `this->fbUid`, since the parameter was
 * already moved from.
 */
#include "plugins/application/views/screen/ui/map/FriendSticker.h"

#include "utils/loader/FacebookPictLoader.h"

namespace game {

FriendSticker::FriendSticker(Ref<Texture> texture, std::string fbUid, int bossId)
    : Image(std::move(texture)), fbUid(std::move(fbUid)), bossId(bossId) {
    setColor(PINK);
    FacebookPictLoader::load(this->fbUid);
}

} // namespace game
