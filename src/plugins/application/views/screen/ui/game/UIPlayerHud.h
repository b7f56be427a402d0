// The player flag: a banner in the player's colour with the picture and, by mode, the name, the rank and the turn vial.
// The duel header, the end screens and the application's header use it.
#pragma once

#include "core/SpriteRemovable.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Image;
class ImageLoader;
class QuadBatch;
class Texture;
} // namespace platform

namespace game {

class VialTime;

class UIPlayerHud : public SpriteRemovable {
public:
    static constexpr const char* GREEN = "green";
    static constexpr const char* PINK = "pink";
    static constexpr const char* GAME_MODE = "UIPlayerHud.gameMode";
    static constexpr const char* MENU_MODE = "UIPlayerHud.menuMode";
    static constexpr const char* RESULT_MODE = "UIPlayerHud.resultMode";
    static constexpr const char* BOSS_RESULT_MODE = "UIPlayerHud.bossResultMode";
    static constexpr const char* SOLO_MODE = "UIPlayerHud.soloMode";

    explicit UIPlayerHud(Ref<MyUserVo> player = nullptr, std::string direction = GREEN, std::string mode = MENU_MODE);

    void updatePlayer(Ref<MyUserVo> player = nullptr, std::string direction = GREEN, std::string mode = MENU_MODE);
    /// The vial of a flag in game mode.
    void active();
    void disactive();
    void showUserPicture();
    void showOppPicture();
    void showBossPortrait(const Ref<Texture>& portrait);

    const Ref<QuadBatch>& flagImg() const { return _flag; }
    const Ref<Image>& txtName() const { return _name; }
    const Ref<VialTime>& vial() const { return _vial; }

protected:
    void setUp() override;

private:
    void drawFlag();
    void drawName();
    void drawRank();
    void placeByMode();
    void drawDefaultPicture();
    void onOppPicture();

    Ref<MyUserVo> _player;
    std::string _direction;
    std::string _mode;
    std::string _picture;
    Ref<QuadBatch> _flag;
    double _flagTextureWidth = 0;
    Ref<Image> _name;
    Ref<Image> _rank;
    Ref<Sprite> _avatar;
    Ref<Image> _default;
    Ref<VialTime> _vial;
    Ref<ImageLoader> _loader;
    double _stringsHeight = 0;
    bool _portraitLoaded = false;
};

} // namespace game
