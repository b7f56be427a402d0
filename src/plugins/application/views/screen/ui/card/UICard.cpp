/*
 * Keeps a card's picture in step with its data and its holder. `replace` takes the sides and the
 * element from the card, then draws the back, the numbers and the rat; the back comes first
 * because its bounds become `_face`, which places everything else. `holderColor` and the rat's
 * direction come from comparing `holder` with `_currentPlayer`. Large and small values are
 * alternatives, and `showValues` decides which is visible.
 */
#include "plugins/application/views/screen/ui/card/UICard.h"

#include "platform/display/Drawing.h"
#include "platform/display/RenderTexture.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "plugins/application/views/screen/ui/card/MiniCard.h"
#include "utils/Toolkit.h"
#include "utils/loader/ManagerRats.h"
#include "utils/ui/Sizes.h"

namespace game {
namespace {

constexpr SideValuesLayout LAYOUT{.box = 56, .fontSize = 48, .margin = 12};
constexpr double RAT_SHARE = 0.8;
constexpr double MINI_INSET = 0.03;
constexpr Color SELECTION_YELLOW = 0xFFDE17;

/// One texture serves every card.
Ref<Texture> selectionFrame(const Rect& face) {
    constexpr const char* NAME = "selectCard";
    if (!GpuAssets::existTexture(NAME)) {
        const double thickness = 2 * DisplayScale::scale;
        // The stroke is centred on its line, so half a thickness inwards keeps it within the face:
        // at scale 2 it is 4 thick and the line lies 2 inside. The first face sets the size of the
        // shared texture.
        const Rect line = face.inflated(-thickness / 2);
        GpuAssets::addTexture(NAME,
                              Texture::fromBitmap(Drawing().rect(line, {}, {thickness, SELECTION_YELLOW}).toBitmap()));
    }
    return GpuAssets::getTexture(NAME);
}

} // namespace

UICard::UICard(Ref<Card> card, int currentPlayer, std::string color)
    : _card(std::move(card)), _currentPlayer(currentPlayer), _color(std::move(color)) {}

void UICard::setUp() {
    SpriteRemovable::setUp();
    _back = addChild(make<Image>());
    _back->setScale(CARD_PICTURE_SCALE);
    _rat = addChild(make<Image>());
    _rat->setTouchable(false);
    _values = addChild(make<QuadBatch>());
    _values->setTouchable(false);
    if (!_card)
        return;
    // The holder is needed before `replace`, since `turnRat` compares it with `_currentPlayer`.
    holder = _card->holder;
    if (_currentPlayer == -1)
        _currentPlayer = holder;
    replace(_card);
    setPivot(_face.center().x, _face.center().y);
}

int UICard::getElement(int position) const {
    return position >= 0 && position < SIDES ? _card->getElement(position) : -1;
}

void UICard::replace(Ref<Card> card) {
    _card = std::move(card);
    _sides = _card->tabSideCard();
    _element = _card->element();
    drawFace();
    drawValues();
    drawRat();
}

void UICard::setState(State state) {
    if (state == State::Full) {
        _color = holderColor();
        drawFace();
        drawValues();
        hideMini();
        return;
    }
    if (!_mini)
        addMini();
    // The back without an element, as the small card's badge shows it.
    drawBack(std::string("backCard") + holderColor());
    showMini();
}

UICard& UICard::hideMini() {
    _showsMini = false;
    showValues();
    return *this;
}

UICard& UICard::showMini() {
    _showsMini = true;
    showValues();
    return *this;
}

void UICard::setValuesHidden(bool hidden) {
    _valuesHidden = hidden;
    showValues();
}

UICard& UICard::whiteState() {
    _color = CardColor::WHITE;
    drawFace();
    drawValues();
    return *this;
}

Ref<Image> UICard::copyImage() {
    const auto picture = make<RenderTexture>(_face.width, _face.height);
    picture->draw(this, {});
    return make<Image>(picture);
}

bool UICard::updateCurrentUpgrade(const Ref<Card>& card, bool checkDegrade, bool animate) {
    const Ref<SideList> sides = card->tabSideCard();
    if (!sides)
        return false;
    // The comparison must come before `_sides` is replaced. It overrides what the caller passed as
    // `animate`.
    if (checkDegrade)
        animate = hasValuesChange(*sides);
    _sides = sides;
    drawFace();
    if (animate)
        popValues();
    else
        drawValues();
    if (_mini)
        _mini->updateValues(valuesOf(*_sides));
    return animate;
}

bool UICard::hasValuesChange(const SideList& sides) const {
    return !_sides || valuesOf(sides) != valuesOf(*_sides);
}

void UICard::addBonus(int id) {
    _bonuses.insert(id);
    if (_mini)
        _mini->addBonus(id);
    if (id != BonusVo::MASK)
        showOverlay(id == BonusVo::INJECTION ? "injected" : id == BonusVo::LOCK ? "locked" : "trapped");
}

void UICard::removeBonus(int id) {
    _bonuses.erase(id);
    const bool injected = hasBonus(BonusVo::INJECTION);
    // The small card has one mark for both bonuses, so removing either clears it and a remaining
    // injection is drawn again: with an injection and then a mask, taking the mask away brings the
    // injection's mark back.
    if (_mini && (id == BonusVo::INJECTION || id == BonusVo::MASK)) {
        _mini->removeBonus();
        if (injected)
            _mini->addBonus(BonusVo::INJECTION);
    }
    if (id == BonusVo::MASK)
        return;
    destroyAndReset(_overlay);
    if (injected)
        showOverlay("injected");
}

int UICard::bonus() const {
    // The order of this list is the precedence: a card both masked and trapped gives the mask.
    for (const int id : {BonusVo::INJECTION, BonusVo::LOCK, BonusVo::MASK, BonusVo::TRAP})
        if (hasBonus(id))
            return id;
    return -1;
}

void UICard::select() {
    if (!_frame) {
        _frame = addChild(make<Image>(selectionFrame(_face)));
        _frame->setTouchable(false);
    }
    _frame->setVisible(true);
}

void UICard::deselect() {
    if (_frame)
        _frame->setVisible(false);
}

void UICard::drawBack(const std::string& textureName) {
    changeImage(*_back, textureName);
    _face = _back->bounds();
}

void UICard::drawFace() {
    drawBack(std::string("backCard") + STRING_ELEMENT.at(_element) + _color);
}

void UICard::drawValues() {
    if (!_sides)
        return;
    drawSideValues(*_values, valuesOf(*_sides), _face, LAYOUT, _color);
    // With the pivot at the centre, `popValues` swells the numbers about the middle of the card.
    _values->setPivot(_face.center().x, _face.center().y);
    _values->setPosition(_face.center());
}

void UICard::drawRat() {
    resizeRat(ManagerRats::getRat(_card->cid, _rat), RAT_SHARE * _face.height);
    _rat->setTouchable(false);
    _rat->alignPivot();
    _rat->setPosition(_face.center());
    turnRat();
}

void UICard::turnRat() {
    // `copysign` sets the direction instead of toggling it, so a repeated call does not turn the
    // rat back.
    _rat->setScaleX(std::copysign(_rat->scaleX(), isViewers() ? 1 : -1));
}

void UICard::addMini() {
    _mini = addChild(make<MiniCard>(_sides ? valuesOf(*_sides) : SideNumbers{}, _element, _face.width, holderColor(),
                                    isViewers() ? MiniCard::Direction::Right : MiniCard::Direction::Left));
    // The share equals the one in `MiniCard::addBadge`: on a card 200 wide the small card stands 6
    // inside the edge and its badge sticks out 6, ending level with the card's side.
    const double inset = MINI_INSET * _face.width;
    _mini->setPosition(isViewers() ? _face.width - inset - _mini->face().width : inset, MINI_INSET * _face.height);
}

void UICard::showValues() {
    _values->setVisible(!_showsMini && !_valuesHidden);
    if (_mini)
        _mini->setVisible(_showsMini && !_valuesHidden);
}

void UICard::showOverlay(const char* textureName) {
    destroyAndReset(_overlay);
    _overlay = addImage(this, textureName);
    _overlay->setSize(_face.width, _face.height);
    _overlay->setTouchable(false);
    // Brings the small card above the new overlay, which would cover it.
    addChild(_mini);
}

} // namespace game
