// Friends' pictures by social id. Each is fetched once and packed into a shared atlas, so that a screen full of friends
// draws from one texture.
#pragma once

#include "core/Prelude.h"
#include "platform/display/Geometry.h"

#include <optional>

namespace utils {

class FacebookPictLoader {
public:
    /// The id of the game's host. An empty id stands for him too.
    static constexpr const char* ZUVO = "Zuvo";

    /// Where the host's picture is. Everybody else's comes from the social network.
    static inline std::string hostPictureUrl;

    /// Sizes the atlas for so many friends. Without it, the first picture makes the smallest one.
    static void initialize(int nbFriends);
    static bool isInitialized();

    /// Calls back with the picture: at once when it is in the atlas, and never when it cannot be had. An id has one
    /// callback, which a later one replaces. A simple load gives a texture of its own and packs nothing.
    static void load(const std::string& fId, const Callback<Ref<Texture>>& callBack = {}, bool simpleLoading = false);
    /// Drops the callbacks of the loads under way, which go on.
    static void purgeCallBack();

    /// A square of 25 units of the 480 by 320 layout; null until the picture has been packed.
    static Ref<Texture> getPicture(const std::string& fId);
    static std::optional<Rect> getRegion(const std::string& fId);
    /// Null until a picture has been packed.
    static Ref<Texture> atlas();
};

} // namespace utils
