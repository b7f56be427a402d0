/*
 * Draws the flag afresh on each `updatePlayer`: old children go, then the flag, name, rank with
 * vial, placement, avatar layer and default picture follow in that order, because the later parts
 * are placed by the measured size and position of the earlier ones. `setUp` makes the first such
 * pass with the values kept by the constructor. The three `show...Picture` and portrait methods
 * work on what that pass has built, so they come after it; they hide the default picture or bring
 * it back.
 */
#include "plugins/application/views/screen/ui/game/UIPlayerHud.h"

#include "platform/uikit/ImageLoader.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/views/screen/ui/game/VialTime.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr Color GREEN_RANK = 0x0FBF17;
constexpr Color PINK_RANK = 0xF13FA8;
constexpr Color PORTRAIT_TOP = 0xFF4801;
constexpr double PICTURE_WIDTH = 0.9;
constexpr int SPAN_SECONDS = 60;

// The search covers the whole string, so an address with "http" or "https" stays as it is, while
// one that begins with two slashes gets its scheme in front.
std::string withScheme(std::string address) {
    if (address.find("http") == std::string::npos)
        address = "http:" + address;
    return address;
}

} // namespace

UIPlayerHud::UIPlayerHud(Ref<MyUserVo> player, std::string direction, std::string mode)
    : _player(std::move(player)), _direction(std::move(direction)), _mode(std::move(mode)) {}

void UIPlayerHud::setUp() {
    SpriteRemovable::setUp();
    // The arguments are copies, so moving them back into the same members loses nothing.
    updatePlayer(_player, _direction, _mode);
}

void UIPlayerHud::updatePlayer(Ref<MyUserVo> player, std::string direction, std::string mode) {
    // Read before `player` is moved from. With a null player the picture of the one before is
    // kept.
    if (player)
        _picture = player->picture;
    _player = std::move(player);
    _direction = std::move(direction);
    _mode = std::move(mode);
    // Modes that draw no vial or name must leave these null: `active` and `disactive` test `_vial`
    // to know whether there is anything to run.
    _vial = nullptr;
    _loader = nullptr;
    _name = _rank = nullptr;
    UtilsDisplayGpu::destroyGpuChildren(this);
    drawFlag();
    if (_mode != MENU_MODE && _mode != BOSS_RESULT_MODE)
        drawName();
    if (_mode == GAME_MODE)
        drawRank();
    placeByMode();
    // Made after `placeByMode`, since the flag may have moved by then and the avatar layer takes
    // its place from it.
    _avatar = addSprite(this, _flag->x(), _flag->y() + 2);
    _avatar->setName("quadFlag");
    drawDefaultPicture();
}

void UIPlayerHud::drawFlag() {
    _flag = addChild(makeMirroredHalves(_direction + "Flag"));
    // Half the flag's width. The default picture, the loaded one and the boss portrait are scaled
    // to 0.9 of it, so a flag 200 wide gets a picture 90 wide.
    _flagTextureWidth = _flag->width() / 2;
    _flag->setTouchable(false);
}

void UIPlayerHud::drawName() {
    const std::string first = _player ? _player->firstname : GetTrad::getString("DEFAULT_PLAYER");
    _name = addText(this, first, {.font = "Arial", .size = 8, .bold = true});
    const double gap = ScaleFactor::resize(20);
    // Green has the flag on the left and the name after it; any other direction puts the name at 0
    // and pushes the flag past it.
    if (_direction == GREEN) {
        _name->setX(_flag->width() + gap);
    } else {
        _name->setX(0);
        _flag->setX(_name->width() + gap);
    }
}

void UIPlayerHud::drawRank() {
    const int rank = _player && !_player->anonymous ? _player->rank : 0;
    // Whole tens of the rank, at least 1: rank 47 shows 4, while rank 7, an anonymous player or no
    // player shows 1.
    const int level = std::max(1, rank / 10);
    const bool green = _direction == GREEN;
    const std::string text = replaceAll(GetTrad::getString("DEFAULT_RANK"), "%d", std::to_string(level));
    _rank = addText(this, text,
                    {.font = "Arial",
                     .size = 8,
                     .color = green ? GREEN_RANK : PINK_RANK,
                     .bold = true,
                     .maxWidth = _flag->width()});
    _rank->setY(_name->y() + 0.8 * _name->height());
    // On the pink side the right edges line up: a name 60 wide at 0 with a rank 40 wide puts the
    // rank at 20.
    _rank->setX(green ? _name->x() : _name->x() + _name->width() - _rank->width());
    _vial = addChild(make<VialTime>(SPAN_SECONDS, _direction));
    _vial->setY(_rank->y() + _rank->height());
    if (green) {
        // The vial turns about the middle of its glass, so its pivot is added to bring the glass's
        // left edge under the name's.
        _vial->setX(_name->x() + _vial->pivotX());
    } else {
        _vial->setScaleX(-1);
        // Mirrored about its pivot, the glass reaches `pivotX` to the right of x, so its right
        // edge ends 10 short of the flag.
        _vial->setX(_flag->x() - 10 - _vial->pivotX());
    }
}

void UIPlayerHud::placeByMode() {
    if (_mode == GAME_MODE || _mode == MENU_MODE)
        return;
    // Undoes the shift that `drawName` gives a pink flag.
    _flag->setX(0);
    if (_mode == RESULT_MODE) {
        const auto strings = addImage(this, "flagString");
        strings->setWidth(_flag->width());
        strings->setY(-strings->height());
        strings->setTouchable(false);
        _name->setPosition(_flagTextureWidth / 2 - _name->width() / 4, strings->y());
        _name->setAlpha(0);
    } else if (_mode == SOLO_MODE) {
        _name->setPosition(_flagTextureWidth / 2 - _name->width() / 2, -0.18 * _flag->height());
    } else if (_mode == BOSS_RESULT_MODE) {
        const auto strings = addImage(this, "bossStrings");
        strings->setName("bossStrings");
        scaleToWidth(strings, _flag->width());
        strings->setTouchable(false);
        // Kept because the strings push the flag down and `showUserPicture` has to allow for it.
        _stringsHeight = strings->height();
        _flag->setY(_stringsHeight);
    }
}

void UIPlayerHud::drawDefaultPicture() {
    _default = addImage(this, "didPlayer");
    _default->setName("didPlayer");
    _default->setTouchable(false);
    scaleToWidth(_default, PICTURE_WIDTH * _flagTextureWidth);
    centerHorizontally(_default, _flag->x() + _flag->width() / 2);
    _default->setY(_flag->y() + ScaleFactor::resize(24));
}

void UIPlayerHud::showUserPicture() {
    if (!GpuAssets::existTexture("useravatar")) {
        _default->setVisible(true);
        return;
    }
    _default->setVisible(false);
    const auto picture = addAt(_avatar, make<Image>(GpuAssets::getTexture("useravatar")));
    const double size = ScaleFactor::resize(80);
    // With strings 30 high the flag is at 30 and `_avatar` at 32, so y is `resize(20)` - 2 inside
    // the layer, which is `resize(20)` below the flag's top.
    picture->setSize(size, size);
    // From the flag's top, which the strings of the boss result push down.
    picture->setPosition(_flag->width() / 2 - size / 2, ScaleFactor::resize(20) + _stringsHeight - _avatar->y());
}

void UIPlayerHud::showOppPicture() {
    if (_picture.empty()) {
        _default->setVisible(true);
        return;
    }
    // Set when loading starts, not when it ends, so a boss portrait offered meanwhile is refused.
    _portraitLoaded = true;
    _default->setVisible(false);
    _loader = addAt(_avatar, make<ImageLoader>());
    _loader->setWidth(PICTURE_WIDTH * _flagTextureWidth);
    // Both listeners are in place before `setSource`, so a result that comes at once is not
    // missed.
    _loader->addEventListener(ImageLoader::COMPLETE, callback(&UIPlayerHud::onOppPicture));
    _loader->addEventListener(ImageLoader::FAILED,
                              callback([](UIPlayerHud& self) { self._default->setVisible(true); }));
    _loader->setSource(withScheme(_picture));
}

void UIPlayerHud::onOppPicture() {
    // The loader sits at the layer's origin, so the layer itself is moved: a flag at 0 and 200
    // wide with a loader 90 wide gives x = 55.
    _avatar->setPosition(_flag->x() + _flag->width() / 2 - _loader->width() / 2, _flag->y() + ScaleFactor::resize(24));
}

void UIPlayerHud::showBossPortrait(const Ref<Texture>& portrait) {
    if (_portraitLoaded || !portrait)
        return;
    _default->setVisible(false);
    const double square = ScaleFactor::resize(22 * 4);
    const double centreX = _flag->x() + _flag->width() / 2;
    const double top = _flag->y() + ScaleFactor::resize(16);
    const auto back = addQuad(this, {0, 0, square, square}, PORTRAIT_TOP);
    back->setVerticalGradient(PORTRAIT_TOP, BLACK);
    back->setTouchable(false);
    back->setPosition(centreX - square / 2, top);
    const auto image = addAt(this, make<Image>(portrait));
    image->setName("imgPortrait");
    image->setTouchable(false);
    scaleToWidth(image, PICTURE_WIDTH * _flagTextureWidth);
    // A portrait taller than the square sticks out evenly: 100 high over a square of 88 starts 6
    // above it.
    image->setPosition(centreX - image->width() / 2, top + (square - image->height()) / 2);
}

void UIPlayerHud::active() {
    if (_vial)
        _vial->start();
}

void UIPlayerHud::disactive() {
    if (_vial)
        _vial->stop();
}

} // namespace game
