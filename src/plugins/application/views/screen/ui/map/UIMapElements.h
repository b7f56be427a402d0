// The points of a zone by state, with their numbers, and the markers above them. Its origin is the middle of the
// zone's picture, where the points' coordinates start.
#pragma once

#include "platform/display/Touch.h"
#include "plugins/application/model/vo/MapPointVO.h"
#include "rules/Campaign.h"
#include "utils/ui/BasicStUI.h"

#include <map>

namespace game {

class UIMapUsers;
class UIPoint;

class UIMapElements : public BasicStUI {
public:
    static constexpr EventType<int> GET_BOSS_INFOS{"BossEvent.getBossInfos"};
    /// A point's boss against the current one.
    enum class State { Done, Current, ToCome };

    explicit UIMapElements(Ref<Container> dpo);

    void setPoints(const MapPoints& points, int bossId, double mapWidth, double mapHeight);
    void reset();
    void showUser(int bossId, bool isWin);
    void showFriends(const std::map<int, Users>& friends);
    /// Plays the player's move to the boss's point after a win.
    void moveUserToPoint(int bossId);
    /// The first point of the boss in this layer's coordinates; (0, 0) when the zone has none.
    Point getPointByBoss(int bossId) const;

    const Ref<UIMapUsers>& uiMapUsers() const { return _users; }
    /// Where the points' numbers stand, then their plates, on the stage.
    std::vector<Rect> numberBounds() const;
    std::vector<Rect> plateBounds() const;
    const MapPoints& points() const { return _points; }

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    struct Label {
        int boss = 0;
        Ref<QuadBatch> text;
    };

    /// 0 for an ordinary boss, 1 for a major one, -1 for one that the document lacks.
    int kindOf(int bossId) const;
    State drawnState(int bossId, int currentBoss) const;
    const MapPointVO* pointOf(int bossId) const;
    const MapPointVO* lastBeatenBefore(int bossId) const;
    void drawPoint(MapPointVO& point);
    Ref<QuadBatch> addLabel(const MapPointVO& point, const Image& image, int currentBoss);
    void replaceLabel(int bossId, int currentBoss, bool rises);
    void promotePoints(int bossId);
    void onPointTouch(int bossId, const Touch& touch);

    const Campaign _campaign;
    Ref<Sprite> _pointsLayer;
    Ref<Sprite> _doneLabels;
    Ref<Sprite> _otherLabels;
    Ref<UIMapUsers> _users;
    MapPoints _points;
    std::vector<Label> _labels;
    int _bossId = 0;
    bool _isWin = false;
    Point _lastUserPlace;
    Point _touchStart;
};

} // namespace game
