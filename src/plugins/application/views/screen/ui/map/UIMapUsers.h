// The markers on a zone: the player's green sticker with its attack plate, and the friends' pink stacks. It works in
// the container of the elements layer, above the points.
#pragma once

#include "platform/display/Touch.h"
#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

#include <optional>

namespace game {

class BtnAttack;
class FriendSticker;
class UIFriendsDetail;

class UIMapUsers : public BasicStUI {
public:
    static constexpr Color GREEN = 0x1DFF23;
    /// During the player's move, when the view should follow the marker.
    static constexpr EventType<> ZOOM_USER{"UIMap.zoomUser"};
    /// The marker has landed at the end of a move.
    static constexpr EventType<> DEPLACEMENT_END{"UIMap.deplacementEnd"};
    /// The challenge button has come to its full size.
    static constexpr EventType<> ATTACK_SHOWN{"UIMap.attackShown"};

    explicit UIMapUsers(Ref<Container> dpo);

    void showUser(double x, double y, int bossId, bool isWin, const Callback<>& onAttack);
    void showUserPicture();
    void moveUserToPoint(double x, double y);
    void moveBtnAttack(double x, double y);
    /// For the rest of this layer's life, the end of a move shows no attack plate.
    void hideBtnAttack();
    /// Where the challenge button stands on the stage while it is shown.
    std::optional<Rect> attackBounds() const;
    void removeElements();

    void initFriends();
    void showFriend(const Users& friends, double x, double y, int bossId);

    /// The player's marker; null before `showUser`.
    const Ref<Sprite>& marker() const { return _marker; }

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    Point markerPlace(double x, double y) const;
    Ref<BtnAttack> addAttackButton(double x, double y);
    void landMarker(Point place);
    void endMove();
    void showFriendPicture(Point stickerTop, const Ref<Texture>& picture);
    void onStickerTouch(const Ref<FriendSticker>& sticker, const Touch& touch);

    Ref<Image> _playerSticker;
    Ref<Sprite> _marker;
    Ref<Image> _didPlayer;
    Ref<BtnAttack> _btnAttack;
    Callback<> _onAttack;
    int _bossId = 0;
    bool _isWin = false;
    bool _mayShowAttack = true;
    bool _moving = false;

    Ref<Sprite> _stickers;
    Ref<QuadBatch> _pictures;
    Ref<UIFriendsDetail> _detail;
    Ref<Image> _friendPicture;
    std::vector<Ref<FriendSticker>> _stack;
};

} // namespace game
