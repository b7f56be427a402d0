/*
 * Shows the player's marker with its attack button and the friends' stacks of stickers, and plays
 * the marker's move to another point. showUser has to build the marker before showUserPicture or
 * moveUserToPoint has any effect, and initFriends has to precede showFriend. A move is a chain of
 * timed steps: the marker shrinks, ZOOM_USER is raised, the marker jumps while invisible, grows
 * back, and endMove raises DEPLACEMENT_END. removeElements takes everything off the zone but keeps
 * the source sticker, whose texture serves for later markers and friends.
 */
#include "plugins/application/views/screen/ui/map/UIMapUsers.h"

#include "fw/tools/audio/AudioEngine.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/screen/ui/map/BtnAttack.h"
#include "plugins/application/views/screen/ui/map/FriendSticker.h"
#include "plugins/application/views/screen/ui/map/UIFriendsDetail.h"
#include "utils/Toolkit.h"
#include "utils/loader/FacebookPictLoader.h"

#include <algorithm>

namespace game {
namespace {

constexpr double PICTURE_X = 60;
constexpr double PICTURE_Y = 7;
constexpr double DID_PLAYER_SCALE = 1.5;
constexpr double PICTURE_INSET = 3;
constexpr double ATTACK_GROW_SECONDS = 0.5;

// The player's move after a win, in seconds from its start.
constexpr double SHRINK_AT = 0.2;
constexpr double SHRINK_SECONDS = 0.5;
// The shrinking ends at 0.2 + 0.5 = 0.7 seconds, so the view is asked to follow just as the marker
// vanishes.
constexpr double FOLLOW_AT = 0.7;
// Must fall between the end of the shrinking at 0.7 and the start of the growth at 2.9, while the
// marker has no size and its jump can't be seen.
constexpr double LAND_AT = 1.9;
constexpr double GROW_AT = 2.9;
constexpr double GROW_SECONDS = 0.5;

// The most stickers drawn for one boss, however many friends are there; each stands STACK_STEP
// units above the one below.
constexpr std::size_t MAX_STACK = 3;
constexpr double STACK_STEP = 2.5;
constexpr double MARKER_DROP = 3;
constexpr double STRIP_GAP = 4;

} // namespace

UIMapUsers::UIMapUsers(Ref<Container> dpo) : BasicStUI(std::move(dpo)) {}

void UIMapUsers::_buildUI() {
    // Kept as the source of the sticker texture. The tint belongs to the image and not to the
    // texture, so showUser sets it again on the marker.
    _playerSticker = makeImage("mapUser");
    _playerSticker->setColor(GREEN);
    _playerSticker->setName("quadUserSticker");
}

// Puts the marker to the upper right of a point, by its own size, so the marker must exist. At 100
// by 80, the point (200, 300) gives (240, 272).
Point UIMapUsers::markerPlace(double x, double y) const {
    return {x + _marker->width() / 2.5, y - _marker->height() / 2 * 0.7};
}

void UIMapUsers::showUser(double x, double y, int bossId, bool isWin, const Callback<>& onAttack) {
    if (_marker)
        _marker->destroy();
    if (_didPlayer)
        _didPlayer->destroy();
    _bossId = bossId;
    _isWin = isWin;
    _onAttack = onAttack;
    _marker = addSprite(uiContainer());
    _marker->setName("userMarker");
    _marker->setTouchable(false);
    _marker->addChild(make<Image>(_playerSticker->texture()))->setColor(GREEN);
    _didPlayer = addImage(_marker, "didPlayer", ScaleFactor::resize(PICTURE_X), ScaleFactor::resize(PICTURE_Y));
    _didPlayer->setScale(DID_PLAYER_SCALE);
    // Measured once the sticker and the placeholder are both inside, so that the marker is held at
    // the middle of its full height.
    _marker->setPivotY(_marker->height() / 2);
    const Point place = markerPlace(x, y);
    _marker->setPosition(place.x, place.y);

    if (_btnAttack)
        _btnAttack->destroy();
    _btnAttack = addAttackButton(x, y);
    _btnAttack->startAnim();
    _marker->addChild(_didPlayer);
}

// Centres the button on x and sets it half its height below the point, using the action last given
// to showUser.
Ref<BtnAttack> UIMapUsers::addAttackButton(double x, double y) {
    const auto button = make<BtnAttack>(addSprite(uiContainer()), _onAttack);
    button->ui->setName("btnAttack");
    button->ui->setPivotX(button->width() / 2);
    button->move(x, y + button->height() / 2);
    return button;
}

void UIMapUsers::showUserPicture() {
    if (!_marker)
        return;
    // The player's own picture takes the placeholder's place once its texture is loaded; until
    // then the placeholder stays visible.
    if (GpuAssets::existTexture("useravatar")) {
        _didPlayer->setVisible(false);
        const auto picture = addImage(_marker, "useravatar");
        const double inset = PICTURE_INSET * DisplayScale::scale;
        picture->setX(_marker->localBounds().right() - inset - picture->width());
        centerVertically(picture, _marker->localBounds().height / 2);
    } else {
        _didPlayer->setVisible(true);
    }
}

void UIMapUsers::moveUserToPoint(double x, double y) {
    if (!_marker)
        return;
    if (_btnAttack)
        _btnAttack->setVisible(false);
    // Worked out now, at the marker's full size, and handed to landMarker, which runs when the
    // marker is scaled to 0.
    const Point place = markerPlace(x, y);
    // Tells removeElements that the stage's touches are blocked and must be given back if the move
    // is cut short.
    _moving = true;
    tween(_marker, SHRINK_SECONDS).delay(SHRINK_AT).to(prop::scale, 0).ease(Ease::InBack);
    gpuDelayCall(callback([](UIMapUsers& self) { self.callEvent(ZOOM_USER); }), FOLLOW_AT);
    gpuDelayCall(callback(&UIMapUsers::landMarker, place), LAND_AT);
    // Starts long after the first tween has ended, so the two don't compete for the marker's
    // scale.
    tween(_marker, GROW_SECONDS)
        .delay(GROW_AT)
        .to(prop::scale, 1)
        .ease(Ease::OutBack)
        .onComplete(callback(&UIMapUsers::endMove));
}

void UIMapUsers::landMarker(Point place) {
    _marker->setPosition(place.x, place.y);
    AudioEngine::playSound("mapNewPoint");
}

void UIMapUsers::endMove() {
    _moving = false;
    setStageTouchable(true);
    // The button was hidden for the move and comes back unless hideBtnAttack has ruled it out.
    // ATTACK_SHOWN is raised before DEPLACEMENT_END.
    if (_btnAttack && _mayShowAttack) {
        _btnAttack->setVisible(true);
        callEvent(ATTACK_SHOWN);
    }
    callEvent(DEPLACEMENT_END);
}

// Replaces the button with a new one that grows from nothing; its own animation waits until it has
// reached full size.
void UIMapUsers::moveBtnAttack(double x, double y) {
    if (_btnAttack)
        _btnAttack->destroy();
    _btnAttack = addAttackButton(x, y);
    _btnAttack->setScale(0);
    tween(_btnAttack->ui, ATTACK_GROW_SECONDS)
        .to(prop::scale, 1)
        .ease(Ease::OutElastic)
        .onComplete(callback([](UIMapUsers& self) {
            // The button may have been taken away while it grew.
            if (self._btnAttack)
                self._btnAttack->startAnim();
            self.callEvent(ATTACK_SHOWN);
        }));
}

std::optional<Rect> UIMapUsers::attackBounds() const {
    if (!_btnAttack || !_btnAttack->ui || !_btnAttack->ui->visible() || !_btnAttack->ui->parent())
        return std::nullopt;
    return _btnAttack->ui->stageBounds();
}

void UIMapUsers::hideBtnAttack() {
    _mayShowAttack = false;
    if (_btnAttack) {
        _btnAttack->remove();
        _btnAttack->setVisible(false);
    }
}

// Later layers lie on top: stickers, then the pictures on them, then the detail strip. The
// pictures let touches through to the stickers.
void UIMapUsers::initFriends() {
    _stickers = addSprite(uiContainer());
    _pictures = uiContainer()->addChild(make<QuadBatch>());
    _pictures->setTouchable(false);
    _detail = make<UIFriendsDetail>(addSprite(uiContainer()));
}

void UIMapUsers::showFriend(const Users& friends, double x, double y, int bossId) {
    if (!_stickers || friends.empty())
        return;
    const std::size_t count = std::min(friends.size(), MAX_STACK);
    // A lone friend at another boss has nothing to unfold. At the player's own boss even one
    // sticker listens, since the marker is drawn over it.
    const bool listens = count > 1 || bossId == _bossId;
    Ref<FriendSticker> top;
    // With five friends, the first three get stickers, raised by 0, 2.5 and 5 units. After the
    // loop, top is the last one made, and only its picture is loaded.
    for (std::size_t i = 0; i < count; ++i) {
        top = make<FriendSticker>(_playerSticker->texture(), friends[i]->fbuid, bossId);
        top->setPosition(x + top->width() / 2.5,
                         y - top->height() * 0.7 - static_cast<double>(i) * STACK_STEP * DisplayScale::scale);
        top->setTouchable(listens);
        if (listens)
            top->addEventListener(TouchEvent::TOUCH, callback(&UIMapUsers::onStickerTouch, top));
        _stickers->addChild(top);
        _stack.push_back(top);
    }
    if (bossId == _bossId && _marker) {
        // Adding the marker again brings it in front of the new stickers; the small drop sets it
        // off from the stack.
        uiContainer()->addChild(_marker);
        _marker->setY(_marker->y() + MARKER_DROP * DisplayScale::scale);
    }
    // Copied as plain numbers, because the picture may arrive after the sticker is gone.
    const Point stickerTop = top->position();
    const double stickerWidth = top->width();
    const double stickerHeight = top->height();
    FacebookPictLoader::load(
        friends[count - 1]->fbuid,
        callback([stickerTop, stickerWidth, stickerHeight](UIMapUsers& self, const Ref<Texture>& picture) {
            self.showFriendPicture({stickerTop.x + stickerWidth, stickerTop.y + stickerHeight / 2}, picture);
        }));
}

/// `anchor` is the middle of the top sticker's right edge.
void UIMapUsers::showFriendPicture(Point anchor, const Ref<Texture>& picture) {
    // The load may finish after removeElements has taken the picture layer away, or may bring no
    // picture.
    if (!_pictures || !picture)
        return;
    // One image serves for every friend: it gets the new texture, is placed, and is added to the
    // batch.
    if (!_friendPicture)
        _friendPicture = make<Image>();
    changeImage(*_friendPicture, picture);
    _friendPicture->setPosition(anchor.x - PICTURE_INSET * DisplayScale::scale - _friendPicture->width(),
                                anchor.y - _friendPicture->height() / 2);
    _pictures->add(_friendPicture);
}

// The strip shows while the finger is down and goes when it lifts.
void UIMapUsers::onStickerTouch(const Ref<FriendSticker>& sticker, const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) {
        _detail->hide();
        return;
    }
    if (touch.phase != TouchPhase::Began)
        return;
    std::vector<Ref<FriendSticker>> same;
    // The list holds the stickers of all bosses on the zone, so those of the touched stack are
    // picked out by boss.
    std::copy_if(_stack.begin(), _stack.end(), std::back_inserter(same),
                 [&](const Ref<FriendSticker>& other) { return other->bossId == sticker->bossId; });
    if (same.empty() || (same.size() == 1 && sticker->bossId != _bossId))
        return;
    for (const Ref<FriendSticker>& other : same)
        _detail->addPicture(FacebookPictLoader::getPicture(other->fbUid));
    // The first match is the lowest sticker of its stack, so the strip's place is measured from
    // the bottom one.
    _detail->move(same.front()->x(), same.front()->y() - same.front()->height() - STRIP_GAP * DisplayScale::scale);
    uiContainer()->addChild(_detail->ui);
    _detail->show();
}

/// A move cut short, by a change of zone or the screen's end, gives the stage its touches back.
void UIMapUsers::removeElements() {
    // Reads and clears the flag in one step, so a repeated call can't release touches that
    // something else has blocked since.
    if (std::exchange(_moving, false))
        setStageTouchable(true);
    // Each listener was bound to its own sticker, so removing it also lets go of that reference.
    for (const Ref<FriendSticker>& sticker : _stack)
        sticker->removeEventListeners();
    _stack.clear();
    for (Ref<Node> node : {Ref<Node>(_marker), Ref<Node>(_didPlayer), Ref<Node>(_stickers), Ref<Node>(_pictures)}) {
        if (node)
            node->destroy();
    }
    _marker = nullptr;
    _didPlayer = nullptr;
    _stickers = nullptr;
    _pictures = nullptr;
    destroyAndReset(_btnAttack);
    destroyAndReset(_detail);
}

// The source sticker and the shared friend picture outlive a change of zone and go only here.
void UIMapUsers::tearDown() {
    removeElements();
    destroyAndReset(_playerSticker);
    destroyAndReset(_friendPicture);
    BasicStUI::tearDown();
}

} // namespace game
