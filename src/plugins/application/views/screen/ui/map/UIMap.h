// The zone in a scrolling viewport under the header: pinched to zoom, slid out and in to change zones, and following
// the player's marker.
#pragma once

#include "platform/display/Touch.h"
#include "plugins/application/model/vo/MapPointVO.h"
#include "utils/ui/BasicStUI.h"

#include <map>

namespace platform {
class ScrollContainer;
} // namespace platform

namespace game {

class UIMapElements;
class UIMapUsers;

class UIMap : public BasicStUI {
public:
    /// A zone has slid in.
    static constexpr EventType<> MAP_READY{"UIMap.mapReady"};
    static constexpr EventType<int> GET_BOSS_INFOS{"BossEvent.getBossInfos"};
    static constexpr EventType<> DEPLACEMENT_END{"UIMap.deplacementEnd"};
    /// The view has come to rest: scrolled, zoomed by the wheel, or slid in.
    static constexpr EventType<> VIEW_SETTLED{"UIMap.viewSettled"};
    static constexpr const char* NEXT = "next";
    static constexpr const char* PREV = "prev";
    static constexpr const char* LEFT = "Left";
    static constexpr const char* RIGHT = "Right";

    /// The node must be on the stage.
    explicit UIMap(Ref<Container> dpo);

    void setMap(Ref<Image> picture, const MapPoints& points, int bossId);
    void changeMap(Ref<Image> picture, const std::string& type, const MapPoints& points);
    /// The ground that the land around the next zone shown whole is made of; null for the zone's own picture.
    void setMargin(Ref<Texture> margin) { _margin = std::move(margin); }
    /// "Left" slides the zone out to the left and then calls back with "next"; "Right" the other way, with "prev".
    void moveMap(const Callback<std::string>& onOut, const std::string& type);
    void showUserOnMap(int bossId, bool isWin);
    void showFriendsOnMap(const std::map<int, Users>& friends);
    void fadeInMap() {}
    void fadeOutMap() {}

    const Ref<UIMapElements>& uiMapElements() const { return _elements; }
    Ref<UIMapUsers> uiMapUsers() const;
    const Ref<Sprite>& elementsContainer() const { return _container; }
    double zoom() const;
    /// Moves the view by the least that leaves each point's number in sight clear of `covers` (what stays put over
    /// the view, on the stage), and then as many plates as it can; where no move within reach clears them, it moves
    /// to the place that hides fewest.
    void keepClearOf(const std::vector<Rect>& covers, double seconds = 0);

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    const MapPointVO* playerPoint() const;
    const MapPointVO* markerPoint() const;
    void addElements(double width, double height);
    void onPinch(const Pinch& pinch);
    void onStageTouch(const Touch& touch);
    /// The least zoom at which the zone covers the whole view.
    double coverZoom() const;
    void zoomUser();
    void scrollToPoint(double x, double y, double seconds = 0);
    void endSlideOut(const Callback<std::string>& onOut, const std::string& type);
    void endSlideIn(bool hasPlayer);
    void surroundFittedZone();
    void listenToStage(bool listens);
    double hiddenCost(const std::vector<Rect>& covers, Point shift) const;
    /// The move within reach that hides least, and what it still hides.
    std::pair<Point, double> clearestMove(const std::vector<Rect>& covers) const;

    Ref<ScrollContainer> _viewport;
    Ref<Sprite> _container;
    Ref<Image> _picture;
    Ref<Texture> _margin;
    Ref<Sprite> _surround;
    Ref<UIMapElements> _elements;
    MapPoints _points;
    int _bossId = 0;
    double _maxWidth = 0;
    bool _zoomAllowed = true;
    Point _lastTouch;
    Point _touchOffset;
    bool _listensToStage = false;
};

} // namespace game
