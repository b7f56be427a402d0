/*
 * Animates the lever and the banner of a lost draw with chains of tweens and delayed calls. Both
 * note their resting values in _buildUI and return to them, so they can be played again. The
 * lever's play leads to release; the banner's show leads by itself through hide and fallAway to
 * onGone.
 */
#include "plugins/application/views/popup/lottery/LotteryWidgets.h"

#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/time/DelayedCall.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr double PULL_SECONDS = 0.6;
constexpr double RELEASE_AT = 0.8;
constexpr double RELEASE_SECONDS = 0.4;
constexpr double PULLED_ARM = 0.45;
constexpr double PULLED_KNOB = 1.2;
constexpr double BANNER_SECONDS = 0.75;
constexpr double BANNER_DELAY = 0.25;

} // namespace

UILotteryLevier::UILotteryLevier(Ref<Node> dpo) : BasicStUI(std::move(dpo)) {}

void UILotteryLevier::_buildUI() {
    _knob = child("boule");
    _arm = child("bras");
    // The arm folds towards its foot, and the knob turns about its middle.
    _arm->setPivot(_arm->width() / 2 / _arm->scaleX(), _arm->height() / _arm->scaleY());
    _arm->setPosition(_arm->x() + _arm->width() / 2, _arm->y() + _arm->height());
    _knob->setPivot(_knob->width() / 2 / _knob->scaleX(), _knob->height() / 2 / _knob->scaleY());
    _knob->setPosition(_knob->x() + _knob->width() / 2, _knob->y() + _knob->height() / 2);
    // Read after the knob has been moved to its new pivot, since release returns it to this
    // height.
    _knobY = _knob->y();
    _knobScale = _knob->scaleX();
    _armScale = _arm->scaleY();
}

void UILotteryLevier::play() {
    AudioEngine::playSound("lottery_levier");
    // Taken before the tween shrinks the arm. With its foot at y 300 and a height of 200, the knob
    // goes to 300 - 90 = 210, the top of the folded arm.
    const double armHeight = _arm->height();
    tween(_knob, PULL_SECONDS)
        .to(prop::scaleX, _knobScale * PULLED_KNOB)
        .to(prop::scaleY, _knobScale * PULLED_KNOB)
        .to(prop::y, _arm->y() - armHeight * PULLED_ARM)
        .ease(Ease::Out);
    tween(_arm, PULL_SECONDS).to(prop::scaleY, _armScale * PULLED_ARM).ease(Ease::Out);
    // The pull ends at 0.6 seconds and the release starts at 0.8, so the lever is held down for
    // 0.2.
    gpuDelayCall(callback(&UILotteryLevier::release), RELEASE_AT);
}

void UILotteryLevier::release() {
    if (!ui)
        return;
    tween(_arm, RELEASE_SECONDS).to(prop::scaleY, _armScale).ease(Ease::OutBounce);
    tween(_knob, RELEASE_SECONDS)
        .to(prop::scaleX, _knobScale)
        .to(prop::scaleY, _knobScale)
        .to(prop::y, _knobY)
        .ease(Ease::OutBounce);
}

UILotteryPerdu::UILotteryPerdu(Ref<Node> dpo, std::string text) : UILabel(std::move(dpo), std::move(text)) {}

void UILotteryPerdu::_buildUI() {
    UILabel::_buildUI();
    _restY = ui->y();
    ui->setVisible(false);
    ui->setAlpha(0);
    ui->setTouchable(false);
}

BasicStUI& UILotteryPerdu::show() {
    // Visibility marks a banner as running, so another show during its fall does not restart it.
    if (!ui || ui->visible())
        return *this;
    ui->setY(_restY - ui->height() / 2);
    ui->setVisible(true);
    tween(ui, BANNER_SECONDS)
        .to(prop::alpha, 1)
        .to(prop::y, _restY)
        .ease(Ease::Out)
        .onComplete(callback(&UILotteryPerdu::onShown));
    return *this;
}

void UILotteryPerdu::onShown() {
    hide();
}

BasicStUI& UILotteryPerdu::hide() {
    if (!ui || !ui->visible())
        return *this;
    AudioEngine::playSound("punch");
    // The banner stays visible through this delay, and fallAway checks ui again because it may be
    // gone by then.
    gpuDelayCall(callback(&UILotteryPerdu::fallAway), BANNER_DELAY);
    return *this;
}

void UILotteryPerdu::fallAway() {
    if (!ui)
        return;
    tween(ui, BANNER_SECONDS)
        .to(prop::alpha, 0)
        .to(prop::y, _restY + ui->height() / 2)
        .ease(Ease::In)
        .onComplete(callback(&UILotteryPerdu::onGone));
}

void UILotteryPerdu::onGone() {
    ui->setVisible(false);
}

} // namespace game
