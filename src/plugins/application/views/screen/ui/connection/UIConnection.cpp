/*
 * Lays out two rows with a separator between them, then slides them in and reports which button
 * was pressed. `_buildUI` puts everything at its final place and hides the panel; `show` reads
 * these places as the ends of its slides. Both buttons share `_canClick`: the first accepted click
 * clears it, and further ones are ignored until `setClickEnabled`.
 */
#include "plugins/application/views/screen/ui/connection/UIConnection.h"

#include "fw/tools/system/ScaleFactor.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/text/OutlineText.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/ui/GraphicsUtils.h"

namespace game {
namespace {

constexpr Color SEPARATOR = 0x6D3C47;
constexpr double SLIDE_SECONDS = 0.5;
constexpr double SECOND_ROW_DELAY = 0.2;

/// Paragraphs, each of a key and a size on the design canvas, centred one below the other.
Ref<Sprite> makeTextBlock(double width, std::initializer_list<std::pair<const char*, double>> paragraphs) {
    const auto block = make<Sprite>();
    block->setTouchable(false);
    for (const auto& [key, size] : paragraphs) {
        OutlineText text = OutlineText::html(GetTrad::getString(key), {.font = "Arialbold",
                                                                       .size = ScaleFactor::resize(size),
                                                                       .color = WHITE,
                                                                       .bold = true,
                                                                       .align = HAlign::Center});
        text.shrinkToFit(width, stageHeight());
        const auto picture = Image::fromBitmap(text.toBitmap());
        // The block's height before this paragraph is added is where the paragraph starts, so they
        // stack without gaps.
        addAt(block, picture, wholeHalf(width - picture->width()), block->height());
    }
    return block;
}

void slideIn(const Ref<Node>& node, double fromX, double delay) {
    // The target is read before `setX` moves the node; the other way round it would slide to where
    // it already is. The node must stand at its final place when this is called.
    tween(node, SLIDE_SECONDS).to(prop::x, node->x()).delay(delay).ease(Ease::InOut);
    node->setX(fromX);
}

} // namespace

void UIConnection::_buildUI() {
    const double scale = DisplayScale::scale;
    const double room = stageHeight() - _top - 25 * DisplayScale::scaleHeight;
    const double spacing = room / 12;

    _social.button = addButton("btnSocial", BtnBuilder::TYPE_65_BLEU, "FACEBOOK", callback(&UIConnection::onConnect));
    _play.button = addButton("btnPlay", BtnBuilder::TYPE_65_VERT, "CONNECTION_PLAY", callback(&UIConnection::onPlay));
    _separator = uiContainer()->addChild(createSpacer(stageWidth() / 1.15, SEPARATOR));
    centerHorizontally(_separator, stageWidth() / 2);

    const Rect line = _separator->bounds();
    const double buttonWidth = _social.button->width();
    const double textX = std::floor(line.x + 10 * scale);
    // 25 is the 10 before the text, 10 between text and button, and 5 after the button. At scale
    // 1, a line of 800 with a button of 200 leaves 575 for the text.
    const double textWidth = line.width - buttonWidth - 25 * scale;
    _social.text = addAt(uiContainer(),
                         makeTextBlock(textWidth, {{"CONNECTION_TITLE", 72}, {"CONNECTION_DESCRIPTION", 48}}), textX);
    _play.text = addAt(uiContainer(), makeTextBlock(textWidth, {{"CONNECTION_DESCRIPTION2", 48}}), textX);

    const double buttonX = line.right() - buttonWidth / 2 - 5 * scale;
    const double firstRow = std::max(_social.button->height(), _social.text->height());
    // Buttons are placed by their centre, texts by their top left corner.
    _social.button->setPosition(buttonX, firstRow / 2);
    _separator->setY(firstRow + spacing);
    _play.button->setPosition(buttonX, _separator->y() + spacing + _play.button->height() / 2);
    _play.text->setY(std::floor(_play.button->y() - _play.text->height() / 2));
    setY(_top + wholeHalf(room - height()));
    hide();
}

Ref<Node> UIConnection::addButton(const char* name, const char* type, const char* labelKey, Callback<> action) {
    const Ref<Node> button = own<BtnBuilder>(uiContainer(), GetTrad::getString(labelKey), action, type)->ui;
    button->setName(name);
    return button;
}

BasicStUI& UIConnection::show() {
    double delay = 0;
    for (const Row& row : {_social, _play}) {
        slideIn(row.text, -stageWidth(), delay);
        // Half the width more, since the button's x is its centre: it starts wholly off the stage.
        slideIn(row.button, stageWidth() + row.button->width() / 2, delay);
        delay += SECOND_ROW_DELAY;
    }
    _separator->setAlpha(0);
    tween(_separator, SLIDE_SECONDS).to(prop::alpha, 1);
    return BasicStUI::show();
}

void UIConnection::onConnect() {
    // The device is tested first, so a click on a desktop does not use up `_canClick` and the play
    // button still answers.
    if (!SystemProperties::isDesktopDevice() && std::exchange(_canClick, false))
        callEvent(CONNECT);
}

void UIConnection::onPlay() {
    if (std::exchange(_canClick, false))
        callEvent(PLAY_WITHOUT_CONNECTION);
}

} // namespace game
