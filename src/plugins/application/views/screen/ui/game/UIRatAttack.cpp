/*
 * Plays an attack with pieces that `_buildUI` makes once: four rays, a rat, a title, a circle and
 * the particle systems. `showAnimation` stores the element and side, puts each piece at its
 * starting place and starts the entrance, which also schedules `leave`; the ray's closing tween
 * then calls `finish`, which hides the whole and reports the end. `_element` and `_own` are read
 * again in those late steps, so they have to hold for the whole run. A frame listener drifts the
 * ray from start to finish.
 */
#include "plugins/application/views/screen/ui/game/UIRatAttack.h"

#include "platform/display/ParticleSystem.h"
#include "utils/Toolkit.h"
#include "utils/effects/ParticleManager.h"
#include "utils/loader/ManagerRats.h"

#include <fmt/format.h>

namespace game {
namespace {

// Indexed by element, so it needs as many entries as `_rays` and `_effects`.
constexpr Color ELEMENT_COLORS[] = {0xFFFFFF, 0xFC00FF, 0x00EAFF, 0x81A61C};
constexpr Color NEUTRAL_TITLE = 0x0DB101;
constexpr double ENTER_AT = 0.1;
constexpr double ENTER_SECONDS = 0.5;
// Counted from `enter`: the rat and title arrive at 0.1 + 0.5 = 0.6 and rest until 1.1, and 0.3 of
// leaving ends at 1.4, the header's `SECONDS`. Change them together.
constexpr double LEAVE_AT = 1.1;
constexpr double LEAVE_SECONDS = 0.3;

TextStyle titleStyle(Color color) {
    return {.font = "VezeduRavur", .size = 30, .color = color, .align = HAlign::Center, .bold = true};
}

} // namespace

UIRatAttack::UIRatAttack(Ref<Sprite> container) : BasicStUI(std::move(container)) {}

void UIRatAttack::_buildUI() {
    _rayHeight = 66 * DisplayScale::scale;
    // Uses the nominal height, before `buildRay` measures the real one: a stage 600 high with both
    // scales at 1 gives 600 - 33 - 25 = 542.
    _rayCentre = stageHeight() - _rayHeight / 2 - 25 * DisplayScale::scaleHeight;
    // Added first, so the particles lie behind the other pieces; it must also exist before any
    // system is requested, as `onParticle` drops a system that has no layer to go to.
    _particles = addSprite(uiContainer());
    for (int element = 0; element < 4; ++element)
        buildRay(element);
    // Element 0 has no particles, so its slot in `_effects` stays null.
    for (int element = 1; element < 4; ++element)
        ParticleManager::getInstance().getOrLoadParticle(fmt::format("elements/{}", element),
                                                         callback(&UIRatAttack::onParticle, element));
    _rat = addAt(uiContainer(), make<Image>());
    _title = addText(uiContainer(), " ", titleStyle(WHITE));
    _circle = addImage(uiContainer(), "cercleAnimRat");
    // With the pivot at the bottom middle, the circle grows upwards and to both sides from the
    // corner where `placeRay` puts it.
    _circle->alignPivot(0.5, 1);
    ui->setName("ratAttack");
    ui->setTouchable(false);
    ui->setVisible(false);
}

/// The ray's texture as a two-by-two block of mirrors, stretched to the stage's width, three blocks in a row.
void UIRatAttack::buildRay(int element) {
    const auto ray = addSprite(uiContainer());
    const auto block = make<QuadBatch>();
    const auto texture = makeImage(fmt::format("rayon{}", element));
    const double w = texture->width();
    const double h = texture->height();
    block->add(texture);
    // Flipping sends x to -x and the shift brings it back to 2w - x: with w = 50 a pixel at 10
    // lands at 90, so equal edges meet at the seam.
    block->add(texture, Matrix::scaling(-1, 1).then(Matrix::translation(2 * w, 0)));
    block->add(texture, Matrix::scaling(-1, -1).then(Matrix::translation(2 * w, 2 * h)));
    block->add(texture, Matrix::scaling(1, -1).then(Matrix::translation(0, 2 * h)));
    // Three stage widths leave two of travel, to the right from -2 widths or to the left from 0,
    // before an end of the ray could show.
    for (int i = 0; i < 3; ++i) {
        const auto copy = addAt(ray, make<QuadBatch>(), i * stageWidth());
        copy->add(block);
        copy->setWidth(stageWidth());
    }
    _rayHeight = ray->height();
    // `scaleY` opens and closes the ray about its middle line.
    ray->setPivotY(ray->height() / 2);
    ray->setY(_rayCentre);
    ray->setTouchable(false);
    ray->setVisible(false);
    _rays[static_cast<std::size_t>(element)] = ray;
}

void UIRatAttack::onParticle(int element, const Ref<ParticleSystem>& system) {
    if (!system || !_particles)
        return;
    _particles->addChild(system);
    _effects[static_cast<std::size_t>(element)] = system;
}

void UIRatAttack::showAnimation(int cid, int element, bool own) {
    // The element indexes three arrays, so one out of range takes the nearest: 7 becomes 3 and -1
    // becomes 0.
    _element = std::clamp(element, 0, 3);
    _own = own;
    // Distance per frame: the player's own ray drifts right, the other's left.
    _speed = (own ? 5 : -5) * DisplayScale::scale;
    const Color color = ELEMENT_COLORS[_element];
    placeRay(color);
    placeRat(cid);
    placeTitle(cid, _element == 0 ? NEUTRAL_TITLE : color);
    startEffect();
    ui->setVisible(true);
    ui->addEventListener(NodeEvent::ENTER_FRAME, callback(&UIRatAttack::moveRay));
    enter();
}

/// The element's ray, flat, and the circle that grows from the player's corner.
void UIRatAttack::placeRay(Color color) {
    for (const auto& ray : _rays)
        ray->setVisible(false);
    const auto& ray = currentRay();
    ray->setVisible(true);
    ray->setScaleY(0);
    ray->setX(_own ? -2 * stageWidth() : 0);
    _circle->setScale(0);
    // The run before faded the circle to 0.
    _circle->setAlpha(1);
    _circle->setColor(color);
    _circle->setPosition(_own ? 0 : stageWidth(), stageHeight());
}

Rect UIRatAttack::band() const {
    const double ratBottom = _rayCentre + _rayHeight / 2 - 5 * DisplayScale::scale;
    // The higher of the ray's top and the rat's. With the centre at 542, a ray 66 high and a rat
    // 200 high, the rat's feet are at 570 at scale 1, its top at 370, and the band runs from 370
    // to the stage's bottom.
    const double top = std::min(_rayCentre - _rayHeight / 2, _rat ? ratBottom - _rat->height() : stageHeight());
    return {0, top, stageWidth(), stageHeight() - top};
}

/// The rat stands on the ray, off the screen on its player's side.
void UIRatAttack::placeRat(int cid) {
    // Comes first, because the place depends on the size of the rat just drawn. The line for its
    // feet is the same as in `band`; keep the two alike.
    ManagerRats::getRat(cid, _rat);
    const double ratBottom = _rayCentre + _rayHeight / 2 - 5 * DisplayScale::scale;
    _rat->setPosition(_own ? -_rat->width() : stageWidth(), ratBottom - _rat->height());
}

/// The title waits off the screen on the other side.
void UIRatAttack::placeTitle(int cid, Color color) {
    const double width = stageWidth();
    auto style = titleStyle(color);
    style.maxWidth = width / 2;
    style.maxHeight = _rayHeight;
    // Redrawn before it is placed, since its new width and height set the position.
    redrawText(*_title, GetTrad::getString(fmt::format("CARD{}_TITLE", cid), "cards"), style);
    _title->setPosition(_own ? width : -_title->width(), _rayCentre - _title->height() / 2);
}

/// The element's particles burst now, and show once the rat has arrived.
void UIRatAttack::startEffect() {
    _particles->setVisible(false);
    // Null for element 0 and for an element whose system has not arrived; the attack then plays
    // without a burst.
    if (const auto& effect = currentEffect()) {
        effect->setPosition(_own ? 0 : stageWidth(), stageHeight() / 2);
        effect->setSpeed(500);
        effect->setLifespan(10);
        effect->start(0.5);
        // Paired with the removal in `finish`.
        displayClock().add(effect);
    }
}

void UIRatAttack::enter() {
    const double width = stageWidth();
    const double ratX = _own ? 20 * DisplayScale::scale : width - 20 * DisplayScale::scale - _rat->width();
    tween(_rat, ENTER_SECONDS)
        .to(prop::x, ratX)
        .delay(ENTER_AT)
        .ease(Ease::Out)
        .onComplete(callback(&UIRatAttack::showParticles));
    tween(_title, ENTER_SECONDS).to(prop::x, (width - _title->width()) / 2).delay(ENTER_AT).ease(Ease::Out);
    // Runs until 1.6, past the end of the attack, so `finish` hides it while it is still fading.
    tween(_circle, 1.5)
        .to(prop::width, stageHeight())
        .to(prop::height, stageHeight())
        .to(prop::alpha, 0)
        .delay(ENTER_AT)
        .ease(Ease::Out);
    // Ends at 1.1, just as `leave` starts its own tween on the same `scaleY`.
    tween(currentRay(), 1).to(prop::scaleY, 1).delay(ENTER_AT).ease(Ease::OutElastic);
    gpuDelayCall(callback(&UIRatAttack::leave), LEAVE_AT);
}

const Ref<Sprite>& UIRatAttack::currentRay() const {
    return _rays[static_cast<std::size_t>(_element)];
}

const Ref<ParticleSystem>& UIRatAttack::currentEffect() const {
    return _effects[static_cast<std::size_t>(_element)];
}

void UIRatAttack::moveRay() {
    const auto& ray = currentRay();
    ray->setX(ray->x() + _speed);
}

void UIRatAttack::showParticles() {
    _particles->setVisible(true);
}

void UIRatAttack::leave() {
    const double width = stageWidth();
    // Title and rat each go back out by the side they came in from.
    tween(_title, LEAVE_SECONDS).to(prop::x, _own ? width : -_title->width()).ease(Ease::In);
    tween(_rat, LEAVE_SECONDS).to(prop::x, _own ? -_rat->width() : width);
    tween(currentRay(), LEAVE_SECONDS).to(prop::scaleY, 0).ease(Ease::In).onComplete(callback(&UIRatAttack::finish));
}

void UIRatAttack::finish() {
    ui->removeEventListener(NodeEvent::ENTER_FRAME, callback(&UIRatAttack::moveRay));
    if (const auto& effect = currentEffect()) {
        effect->stop(true);
        displayClock().remove(effect);
    }
    ui->setVisible(false);
    // Sent last, so a listener that starts the next attack at once does not have it hidden again
    // by this run.
    callEvent(END_DISPLAY_RAT);
}

} // namespace game
