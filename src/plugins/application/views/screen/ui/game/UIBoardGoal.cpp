/*
 * Builds the victory condition as a tab parked at the stage's right edge and slides it in or out
 * on a tap. drawPanel composes the panel from separate parts and sets _closedWidth on the way;
 * _buildUI flattens the result into one texture, adds the arrow and places the holder by closedX,
 * so it has to call drawPanel first. toggle then moves that holder between two x positions.
 */
#include "plugins/application/views/screen/ui/game/UIBoardGoal.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/display/RenderTexture.h"
#include "plugins/application/model/vo/BossVO.h"
#include "utils/Toolkit.h"

#include <cmath>

#include <map>
#include <numbers>

namespace game {
namespace {

constexpr Color CONDITION = 0xFF4E00;
constexpr Color GOAL_TEXT = 0xCCAB96;
constexpr double SLIDE_SECONDS = 0.5;

const std::map<std::string, std::string, std::less<>> ICONS{
    {"RETURN_CARDS", "bossCondition1"}, {"DEGRAD_CARDS", "bossCondition2"}, {"SCORE", "bossCondition3"}};

/// The frames' halves end on their middle column.
constexpr double SEAM = 1;

double r(double designUnits) {
    return ScaleFactor::resize(designUnits);
}

} // namespace

Ref<Sprite> drawConditionBadge(const std::string& victoryType) {
    const auto badge = make<Sprite>();
    const auto frame = badge->addChild(makeMirroredHalves("bossConditionCadre", SEAM));
    if (const auto icon = ICONS.find(victoryType); icon != ICONS.end())
        centerIn(addImage(badge, icon->second), frame->bounds());
    return badge;
}

UIBoardGoal::UIBoardGoal(Ref<Sprite> container, Ref<BossVO> boss)
    : BasicStUI(std::move(container)), _boss(std::move(boss)) {}

Ref<Sprite> UIBoardGoal::drawPanel() {
    const auto panel = make<Sprite>();
    const auto frame = panel->addChild(makeMirroredHalves("bossCadre", SEAM));
    scaleToHeight(frame, r(220));
    // _buildUI sinks the panel 48 units below the stage's bottom, so the content is centred in the
    // 220 - 48 = 172 units that show.
    const double inner = frame->height() - r(48);
    const auto band = addQuad(panel, {0, 0, r(400), frame->height()}, CONDITION, 0.4);
    // With both right corners at alpha 0, the band fades out from left to right.
    band->setCornerAlpha(Corner::TopRight, 0);
    band->setCornerAlpha(Corner::BottomRight, 0);
    const auto title = addText(panel, GetTrad::getString("BOSS_VICTORYCONDITION_TITLE", "story"),
                               {.font = "VezeduRavur", .size = 16, .color = CONDITION});
    // Caps the height at 64 units; a lower title keeps its size.
    scaleToHeight(title, std::min(title->height(), r(64)));
    title->setPosition(r(80), (inner - title->height()) / 2);
    const auto goal =
        addText(panel, _boss ? _boss->objectif : "",
                {.font = "Arial", .size = 10, .color = GOAL_TEXT, .bold = true, .multiLine = true, .maxWidth = r(600)});
    goal->setRotation(-std::numbers::pi / 180);
    // A title 200 units wide puts the goal at 80 + 200 + 80 = 360, so the closed tab shows 340. At
    // 300 wide the goal starts at 460 and the limit of 400 applies.
    goal->setPosition(title->x() + title->width() + r(80), (inner - goal->height()) / 2);
    // Closed, the tab shows the title and stops short of the goal text, which a wide title pushes inside 400 units.
    _closedWidth = std::min(r(400), goal->x() - r(20));
    const auto badge = panel->addChild(drawConditionBadge(_boss ? _boss->victoryType : ""));
    scaleToHeight(badge, frame->height() - r(80));
    badge->setPosition(goal->x() + goal->width() + r(20), (inner - badge->height()) / 2);
    // Set last, because the width depends on where the badge ends. Of the 120 units added past the
    // badge, 80 stay beyond the stage's edge when the tab is open.
    frame->setWidth(std::max(frame->width(), badge->x() + badge->width() + r(120)));
    return panel;
}

void UIBoardGoal::_buildUI() {
    _holder = addSprite(uiContainer());
    _holder->setName("UIBoardGoal");
    const auto panel = drawPanel();
    // The copy has to be taken before the panel it is drawn from is destroyed.
    _panel = addAt(_holder, make<Image>(UtilsDisplayGpu::copyAsTexture(panel)));
    UtilsDisplayGpu::destroyGpuUI(panel);
    const double inner = _panel->height() - r(48);
    const double depth = r(28);
    const double tall = r(96);
    // Rounded up, as a plain cast would drop the fraction and clip the triangle.
    Bitmap bitmap(static_cast<int>(std::ceil(depth)), static_cast<int>(std::ceil(tall)));
    Drawing().polygon({{0, 0}, {depth, tall / 2}, {0, tall}}, Fill::solid(CONDITION)).drawInto(bitmap);
    const auto arrow = Image::fromBitmap(std::move(bitmap));
    arrow->setTouchable(false);
    arrow->alignPivot();
    // The triangle is drawn pointing right; half a turn makes it point left, the way the closed
    // tab will slide.
    arrow->setRotation(std::numbers::pi);
    _arrow = addAt(_holder, arrow, r(36), inner / 2);
    _holder->setPosition(closedX(), stageHeight() - _panel->height() + r(48));
    onRelease(_holder, callback(&UIBoardGoal::toggle));
}

/// Closed, only the title part shows.
double UIBoardGoal::closedX() const {
    return stageWidth() - _closedWidth;
}

void UIBoardGoal::toggle() {
    _arrow->setRotation(_arrow->rotation() + std::numbers::pi);
    // On a stage 1000 wide, with a panel of 900 and a margin of 80, this gives 180, and the panel
    // ends at 1080.
    const double openX = stageWidth() + r(80) - _panel->width();
    tween(_holder, SLIDE_SECONDS).to(prop::x, _open ? closedX() : openX);
    // Flipped as the slide starts, so a tap during it already aims for the other end.
    _open = !_open;
}

} // namespace game
