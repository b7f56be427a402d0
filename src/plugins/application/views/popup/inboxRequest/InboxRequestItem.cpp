/*
 * Draws an inbox row as images and text in batches that the rows of one popup share. The canvas
 * draws the row background once as a texture and adds four layers to the list, and each row then
 * stamps its parts there, offset by its own position. The type of the request picks the text and
 * the icon. The sender's picture is the one part added after construction.
 */
#include "plugins/application/views/popup/inboxRequest/InboxRequestItem.h"

#include "platform/display/Drawing.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "utils/Toolkit.h"
#include "utils/loader/FacebookPictLoader.h"

namespace game {
namespace {

// On the design canvas.
constexpr double ROW_X = 24;
constexpr double ROW_PITCH = 170;
constexpr double ROW_HEIGHT = 158;
constexpr double ROW_CORNER = 12;
constexpr double OUTLINE = 4;
constexpr double BOX_X = 12;
constexpr double BOX_SIDE = 120;
constexpr double BOX_CORNER = 20;
constexpr double TICK_SIDE = 100;
constexpr double PICTURE_X = 160;
constexpr double PICTURE_SIDE = 120;
constexpr double FRAME_SIDE = 136;
constexpr double TEXT_X = 300;
constexpr double TEXT_MARGIN = 12;
constexpr double TEXT_SIZE = 40;
constexpr double ICON_SIDE = 140;
constexpr double ICON_MARGIN = 12;

// Part of the row's width given to the text: a row 1000 pixels wide wraps its text at 600.
constexpr double TEXT_SHARE = 0.6;
constexpr Color INK = 0x1C0A14;
constexpr Color PAPER_TOP = 0xFFF3D6;
constexpr Color PAPER_BOTTOM = 0xE9D2A2;
constexpr Color BOX_COLOR = 0x422032;

constexpr const char* HOST_NAME = "Zuvo Fizzlewick";

// Ties a request type to its translation key and its icon. An empty icon means that none is drawn.
struct Kind {
    std::string_view type;
    std::string_view textKey;
    std::string_view icon;
};

constexpr Kind KINDS[] = {
    {ModelInBox::REQUEST_TYPE_CHEESE_GIFT, "INBOX_TEXTE_RECEIVED_REVIVE", "cheeseGiftIco"},
    {ModelInBox::REQUEST_TYPE_SPONSOR, "INBOX_TEXTE_RECIEVED_3FRIENDSRAT", "sponsorIco"},
    {ModelInBox::REQUEST_TYPE_GIVE_TOKEN, "INBOX_TEXTE_RECIEVED_TOKEN", "giveTokenIco"},
    {ModelInBox::REQUEST_TYPE_ASK_TOKEN, "INBOX_TEXTE_REQUEST_TOKEN", "getTokenIco"},
    {ModelInBox::REQUEST_TYPE_MAP_SPONSOR, "INBOX_TEXTE_REQUEST_NEWZONE_HELP", "unlockMapIco"},
};

Kind kindOf(const InBoxRequest& request) {
    for (const Kind& kind : KINDS)
        if (kind.type == request.type)
            return kind;
    // A type missing from the table gets the general gift text and no icon. The returned `type` is
    // a view into the request, so it must not outlive it.
    return {request.type, "INBOX_TEXTE_RECEIVED_GIFT", {}};
}

/// A square halfway down a row, in stage pixels.
Rect squareAt(double x, double side) {
    // For a side of 120 the top is (158 - 120) / 2 = 19 before scaling, which centres the square
    // in the row's height.
    return {ScaleFactor::resize(x), ScaleFactor::resize((ROW_HEIGHT - side) / 2), ScaleFactor::resize(side),
            ScaleFactor::resize(side)};
}

Ref<Texture> drawRow(double rowWidth) {
    const double rowHeight = ScaleFactor::resize(ROW_HEIGHT);
    const Stroke outline{ScaleFactor::resize(OUTLINE), INK};
    const Fill paper = Fill::linear({0, 0}, {0, rowHeight}, {{0, PAPER_TOP}, {1, PAPER_BOTTOM}});
    Drawing row;
    // The stroke runs along the middle of the edge, so the shape shrinks by half its thickness on
    // each side, 2 for an outline of 4, to keep the outline within the row.
    row.roundRect(Rect{0, 0, std::floor(rowWidth), rowHeight}.inflated(-outline.thickness / 2),
                  ScaleFactor::resize(2 * ROW_CORNER), paper, outline);
    row.roundRect(squareAt(BOX_X, BOX_SIDE), ScaleFactor::resize(2 * BOX_CORNER), Fill::solid(BOX_COLOR), outline);
    return Texture::fromBitmap(row.toBitmap());
}

} // namespace

// Members are initialised in the order of their declaration, so the layers are added as
// backgrounds, pictures, texts, then icons.
InboxRequestItem::Canvas::Canvas(TickList& list, double rowWidth)
    : rowTexture(drawRow(rowWidth)), backgrounds(list.addLayer("backgrounds")), pictures(list.addLayer("pictures")),
      texts(list.addLayer("texts")), icons(list.addLayer("icons")) {}

Point InboxRequestItem::Canvas::rowSize() const {
    return {rowTexture->width(), rowTexture->height()};
}

Rect InboxRequestItem::tickBox() {
    // Centres the tick area in the drawn box: x is 12 + (120 - 100) / 2 = 22 before scaling.
    return squareAt(BOX_X + (BOX_SIDE - TICK_SIDE) / 2, TICK_SIDE);
}

// `shown` is moved into `request` first, so `fId` must read `request`, and `request` must stay
// declared before it. Row 2 starts at 340 on the design canvas; the pitch of 170 leaves a gap of
// 12 below a row 158 high.
InboxRequestItem::InboxRequestItem(InBoxRequest shown, int row, Canvas canvas)
    : TickItem(std::round(ScaleFactor::resize(ROW_X)), std::round(ScaleFactor::resize(ROW_PITCH * row))),
      request(std::move(shown)), fId(request.from ? request.from->fbuid : FacebookPictLoader::ZUVO),
      _canvas(std::move(canvas)) {
    stamp(*_canvas.backgrounds, _canvas.rowTexture, _canvas.rowTexture->rect());
    drawText();
    drawIcon();
}

void InboxRequestItem::drawText() {
    // Without a sender, the text opens with the host's name and a line break instead of a first
    // name on the same line.
    const std::string sender =
        request.from ? fmt::format("{} : ", request.from->firstname) : fmt::format("{} :\n", HOST_NAME);
    const double margin = ScaleFactor::resize(TEXT_MARGIN);
    const BitmapText text{.width = _canvas.rowSize().x * TEXT_SHARE,
                          .height = _canvas.rowSize().y - 2 * margin,
                          .text = sender + GetTrad::getString(kindOf(request).textKey),
                          .size = ScaleFactor::resize(TEXT_SIZE),
                          .color = INK,
                          .hAlign = HAlign::Left};
    _canvas.texts->add(makeBitmapText("ArialBmp", text),
                       Matrix::translation(posX + ScaleFactor::resize(TEXT_X) + margin, posY + margin));
}

void InboxRequestItem::drawIcon() {
    const std::string_view icon = kindOf(request).icon;
    if (icon.empty())
        return;
    // The negative x counts back from the right edge until the row width is added. At scale 1, a
    // row of 1000 puts the icon from 848 to 988, leaving the margin of 12.
    Rect area = squareAt(-ICON_SIDE - ICON_MARGIN, ICON_SIDE);
    area.x += _canvas.rowSize().x;
    stamp(*_canvas.icons, GpuAssets::getTexture(icon), area);
}

void InboxRequestItem::addPicture(const Ref<Texture>& texture) {
    // Tests and sets the flag in one step, since the popup offers the picture again at each load.
    if (std::exchange(_hasPicture, true))
        return;
    stamp(*_canvas.pictures, texture, squareAt(PICTURE_X, PICTURE_SIDE));
    // The frame is 16 wider than the picture, so it starts 8 to its left, at 152, and overlaps it
    // evenly. It goes in the icon layer, apart from the picture.
    stamp(*_canvas.icons, GpuAssets::getTexture("inboxPortraitFrame"),
          squareAt(PICTURE_X - (FRAME_SIDE - PICTURE_SIDE) / 2, FRAME_SIDE));
}

// `area` is relative to the row. The row's own position is added here, because the batches are
// shared by all rows.
void InboxRequestItem::stamp(QuadBatch& batch, const Ref<Texture>& texture, const Rect& area) const {
    const auto image = make<Image>(texture);
    image->setSize(area.width, area.height);
    image->setPosition(posX + area.x, posY + area.y);
    batch.add(image);
}

} // namespace game
