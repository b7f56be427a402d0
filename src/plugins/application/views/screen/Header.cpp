/*
 * Runs the menu bar at the top of the screen: navigation buttons, settings, mail, credits and the
 * player's banner. The controls are built above the visible area, and the first show() slides them
 * in as a chain of tweens that ends in showComplete(); later calls move the header as a whole. One
 * table of destinations ties each button to its screen, and its indexes are shared with the button
 * array. A tap asks the base class for the new screen, while changeView() here only marks the
 * matching button and decides whether mail may show.
 */
#include "plugins/application/views/screen/Header.h"

#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/popup/inboxRequest/InboxPopup.h"
#include "plugins/application/views/popup/parameters/ParametersPopup.h"
#include "plugins/application/views/screen/ui/game/UIPlayerHud.h"
#include "plugins/application/views/screen/ui/header/UICredits.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnNavigation.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/popup/PopupManager.h"
#include "utils/ui/UIAlign.h"

#include "platform/ProcessState.h"
#include <algorithm>

namespace game {
namespace {

// One navigation button: its name, its picture, the screen it leads to, the event tracked on a
// tap, and whether the mail button may appear on that screen.
struct Destination {
    const char* button;
    const char* icon;
    const char* screen;
    int analyticsEvent;
    bool showsMail;
};

// Listed from left to right; navigationX() turns the index into a position.
constexpr std::array<Destination, 4> DESTINATIONS{{
    {NavButtons::MAP, "iconMap", Screens::MAP, 150000, true},
    {NavButtons::MULTIPLAYER, "iconRanking", Screens::MULTIPLAYER, 150010, true},
    {NavButtons::LABO, "iconLabo", Screens::LABO, 150020, false},
    {NavButtons::SHOP, "iconShop", Screens::SHOP, 150030, false},
}};
// One past the last index, 4 for four rows, which is what indexOf() returns when nothing matches.
// Test for it before indexing.
constexpr std::size_t NOWHERE = DESTINATIONS.size();

constexpr int EVENT_CREDITS_TOUCHED = 150001;
constexpr double SLIDE_SECONDS = 0.5;
constexpr double STAGGER_SECONDS = 0.2;
constexpr double FLAG_DROP_SECONDS = 1;
constexpr double FLAG_X = 0.02;
// The player's banner, which hangs below the bar.
constexpr const char* FLAG_TEXTURE = "greenFlag";

// Searches the column the caller names, so the same lookup serves button names and screens. The
// comparison is by text, not by pointer, because the value is a string_view.
std::size_t indexOf(std::string_view value, const char* Destination::*column) {
    return std::ranges::find(DESTINATIONS, value, column) - DESTINATIONS.begin();
}

double margin() {
    return 8 * DisplayScale::scale;
}

double rowY() {
    return DisplayScale::scale;
}

// Returns the tween so that a caller can chain onComplete() to it.
Tween& slideDown(AnyObject node, double y, double delay = 0) {
    return tween(node, SLIDE_SECONDS).to(prop::y, y).delay(delay).ease(Ease::Out);
}

void pulse(const Ref<Node>& node) {
    displayClock().removeTweens(node);
    // A pulse cut short would leave the node at an in-between scale, so each one starts again from
    // 1.
    node->setScale(1);
    tween(node, 0.3).to(prop::scale, 1.1).repeat(2, true);
}

} // namespace

// The map counts as the current screen from the start, so a tap on its button does nothing until
// changeView() names another.
Header::Header() : StNavigationView(ID), currentView(Screens::MAP) {}

// The order matters: the settings button must exist before the navigation buttons, whose positions
// depend on its width, and the credits are centred using the first of those buttons.
void Header::_buildView() {
    _bar = addImage(this, "backHeaderGame");
    _bar->setWidth(stageWidth());
    _bar->setTouchable(false);
    _bar->setY(-_bar->height());
    navigationAlign().headerHeight = _bar->height();
    // Content starts below the bar or the banner, whichever reaches lower. With a bar of 60, a
    // banner of 90 and a gutter of 20, that is max(60, 100) = 100.
    navigationAlign().contentTop =
        std::max(_bar->height(), makeImage(FLAG_TEXTURE)->height() + navigationAlign().gutter / 2);

    _btnConfig = addIconButton("btnConfig", "btnConfig", callback(&Header::onSettings));
    _btnConfig->setY(-_btnConfig->height());
    addNavigationButtons();

    _btnMail = addIconButton("btnMail", "mail", callback([](Header& self) { self.callEvent(OPEN_INBOX); }));
    _btnMail->setY(_bar->height());
    _btnMail->hide();
    navigationAlign().btnMailPt = _btnMail->ui->position();

    _credits = own<UICredits>(addChild(make<Image>()));
    _credits->ui->setName("credits");
    _credits->addEvent(UICredits::TOUCH, [] { TrackerManager::getInstance().trackInsightsEID(EVENT_CREDITS_TOUCHED); });
    // Centred between a tenth of the stage width and the first button's left edge. On a stage of
    // 1000 with that button at 500 and 100 wide, the centre is (100 + 450) / 2 = 275.
    centerHorizontally(_credits->ui, (0.1 * stageWidth() + _buttons.front()->x() - _buttons.front()->width() / 2) / 2);
    _credits->setY(-_credits->height());
}

Ref<BtnWhiskora> Header::addIconButton(const char* name, const char* picture, Callback<> action) {
    const auto button = own<BtnWhiskora>(addSprite(this), GpuAssets::getTexture(picture), action);
    button->ui->setName(name);
    // Here x is the button's centre. On a stage of 1000 with a margin of 8, a button 40 wide sits
    // at 1000 - 8 - 20 = 972.
    button->setX(stageWidth() - margin() - button->width() / 2);
    return button;
}

void Header::addNavigationButtons() {
    // Built from last to first because navigationX() measures the last button, which must
    // therefore exist before the others are placed. The decrement inside the test lets the
    // unsigned index reach 0 without wrapping in the body.
    for (std::size_t i = _buttons.size(); i-- > 0;) {
        const auto button = _buttons[i] =
            own<BtnNavigation>(addSprite(this), DESTINATIONS[i].icon, "", callback(&Header::onNavigate));
        button->ui->setName(DESTINATIONS[i].button);
        button->action = DESTINATIONS[i].screen;
        button->move(navigationX(i), -button->height());
        button->desactive();
    }
}

// Counts back from the settings button. With a stage of 1000, a margin of 8, a settings button of
// 40, buttons of 60 and a gutter of 10, the last one is at 1000 - 16 - 40 - 30 = 914 and the first
// at 914 - 3 * 70 = 704.
double Header::navigationX(std::size_t index) const {
    const double width = _buttons.back()->ui->localBounds().width;
    const double last = stageWidth() - 2 * margin() - _btnConfig->ui->localBounds().width - width / 2;
    return last - static_cast<double>(_buttons.size() - 1 - index) * (width + navigationAlign().gutter);
}

BasicStView& Header::show() {
    setVisible(true);
    // Read before the tweens are removed: a hide() that has only just begun may still have y at 0,
    // and the running tween is then the only sign of it.
    const bool wasLeaving = displayClock().containsTweens(this);
    displayClock().removeTweens(this);
    if (y() != 0 || wasLeaving) {
        tween(this, SLIDE_SECONDS).to(prop::y, 0).ease(Ease::OutBack);
    } else if (_isShown) {
        showComplete();
    } else if (!std::exchange(_isSlidingIn, true)) {
        setTouchable(false);
        slideDown(_bar, 0).onComplete(callback(&Header::slideInControls));
    }
    return *this;
}

void Header::slideInControls() {
    slideDown(_btnConfig->ui, margin());
    double delay = 0;
    for (auto button = _buttons.rbegin(); button != _buttons.rend(); ++button)
        slideDown((*button)->ui, rowY(), delay += STAGGER_SECONDS);
    slideDown(_credits->ui, rowY() + (_buttons.front()->height() - _credits->height()) / 2, delay + STAGGER_SECONDS)
        .onComplete(callback(&Header::showComplete));
}

void Header::showComplete() {
    _isShown = true;
    // Without a banner the header stays untouchable here, and onFlagLanded() enables it later.
    if (_flag)
        setTouchable(true);
    callEvent(SHOW_COMPLETE);
}

// Does nothing until the entry has completed. _isShown stays true afterwards; show() recognises a
// hidden header by its y.
BasicStView& Header::hide() {
    if (_isShown) {
        displayClock().removeTweens(this);
        tween(this, SLIDE_SECONDS)
            .to(prop::y, -height())
            .ease(Ease::InBack)
            .onComplete(callback(&Header::hideComplete));
    }
    return *this;
}

void Header::hideComplete() {
    setVisible(false);
    callEvent(HIDE_COMPLETE);
}

// A screen that is not in the table leaves all buttons deselected and the mail rule as it was. The
// stored count is passed again so that the mail button follows the new rule.
void Header::changeView(const std::string& screen) {
    for (const Ref<BtnNavigation>& button : _buttons)
        button->deselect();
    if (const std::size_t index = indexOf(screen, &Destination::screen); index != NOWHERE) {
        _mayShowMail = DESTINATIONS[index].showsMail;
        _buttons[index]->select();
    }
    updateInbox(_inboxCount);
    currentView = screen;
}

Ref<BtnNavigation> Header::getBtnByView(std::string_view screen) const {
    const std::size_t index = indexOf(screen, &Destination::screen);
    return index == NOWHERE ? nullptr : _buttons[index];
}

Ref<BtnNavigation> Header::getBtn(std::string_view name) const {
    const std::size_t index = indexOf(name, &Destination::button);
    return index == NOWHERE ? nullptr : _buttons[index];
}

void Header::activeBtn(const std::string& name) {
    if (const Ref<BtnNavigation> button = getBtn(name))
        button->active();
}

void Header::desactiveBtn(const std::string& name) {
    if (const Ref<BtnNavigation> button = getBtn(name))
        button->desactive();
}

void Header::activeAllBtn() {
    for (const Ref<BtnNavigation>& button : _buttons)
        button->active();
}

// Puts the button back under the header, at the place where the entry slide leaves it.
void Header::replaceBtnNavigation(std::string_view name) {
    if (const std::size_t index = indexOf(name, &Destination::button); index != NOWHERE)
        addAt(this, _buttons[index]->ui, navigationX(index), rowY());
}

void Header::showUser(const Ref<MyUserVo>& user, int credit1, int credit2) {
    if (!_flag) {
        _flag = addChild(make<UIPlayerHud>(user, UIPlayerHud::GREEN, UIPlayerHud::MENU_MODE));
        _flag->setName("playerHud");
        _flag->setPosition(FLAG_X * stageWidth(), -_flag->height());
        if (GpuAssets::existTexture("useravatar"))
            _flag->showUserPicture();
    } else {
        _flag->updatePlayer(user, UIPlayerHud::GREEN, UIPlayerHud::MENU_MODE);
    }
    _hasUser = user != nullptr;
    // A banner still above the edge drops in, and the credits wait for its landing. Once it is
    // down, they are drawn at once.
    if (_flag->y() < 0) {
        displayClock().removeTweens(_flag);
        tween(_flag, FLAG_DROP_SECONDS)
            .to(prop::y, 0)
            .ease(Ease::InOutBack)
            .onComplete(callback(&Header::onFlagLanded, user, credit1, credit2));
    } else {
        drawCredits(user, credit1, credit2);
    }
}

void Header::onFlagLanded(const Ref<MyUserVo>& user, int credit1, int credit2) {
    drawCredits(user, credit1, credit2);
    setTouchable(true);
}

void Header::showUserPicture() {
    if (_flag)
        _flag->showUserPicture();
}

// The user's own credits win. The two numbers count only without a user and when neither is -1;
// otherwise the display stays as it is.
void Header::drawCredits(const Ref<MyUserVo>& user, int credit1, int credit2) {
    if (user)
        _credits->updateCredits(user->credit_1, user->credit_2);
    else if (credit1 != -1 && credit2 != -1)
        _credits->updateCredits(credit1, credit2);
}

void Header::showParameters(const ParametersVO& parameters) {
    const auto popup = make<ParametersPopup>(popupContainer, parameters);
    popup->addEvent(ParametersPopup::SET_PARAMETERS, getEvent(ParametersPopup::SET_PARAMETERS));
    popup->addEvent(ParametersPopup::LOGOUT, getEvent(ParametersPopup::LOGOUT));
    // A closed popup lingers until the shade has faded; the button opens the next one at once.
    popup->onClose = [] { CAN_OPEN_PARAMS = true; };
    PopupManager::getInstance().addPopup(popup);
}

// The count is kept even when it can't be shown: 3 requests arriving in the shop stay hidden, and
// changeView() to the map brings them up. The old number is destroyed first, as each update draws
// a new one.
void Header::updateInbox(int count) {
    _inboxCount = count;
    destroyAndReset(_mailCount);
    _btnMail->setVisible(count > 0 && _mayShowMail);
    if (!_btnMail->visible())
        return;
    // Also sets the button's scale back to 1, so drawMailCount() measures it at its normal size.
    pulse(_btnMail->ui);
    drawMailCount();
    pulse(_mailCount);
}

// One inbox popup at a time: requests that arrive while one is open are not added to it. Only a
// weak reference is kept here, and closing clears it, so a closed popup that still lingers doesn't
// block the next.
void Header::updatePopupInbox(const InBoxRequests& requests) {
    if (const auto open = _inboxPopup.lock(); open && !open->destroyed())
        return;
    const auto popup = make<InboxPopup>(popupContainer, nullptr, requests);
    popup->addEvent(InboxPopup::ACCEPT, getEvent(InboxPopup::ACCEPT));
    popup->onClose = callback([](Header& self) { self._inboxPopup.reset(); });
    _inboxPopup = popup;
    PopupManager::getInstance().addPopup(popup);
}

void Header::drawMailCount() {
    const Rect mail = _btnMail->ui->bounds();
    _mailCount = addText(this, std::to_string(_inboxCount),
                         {.font = "Feast",
                          .align = HAlign::Center,
                          .bold = true,
                          .maxWidth = 0.8 * mail.width,
                          .maxHeight = 0.8 * mail.height},
                         mail.center().x, mail.center().y);
    _mailCount->alignPivot();
}

void Header::onNavigate(BtnNavigation& button) {
    if (button.action == currentView || !canNav)
        return;
    // Lowered before the change of screen, so a second tap is ignored until navigation is allowed
    // again.
    canNav = false;
    AudioEngine::playSound("clicLiquid");
    TrackerManager::getInstance().trackInsightsEID(
        DESTINATIONS[indexOf(button.action, &Destination::screen)].analyticsEvent);
    // The qualified name matters: the plain one would call this class's version, which only
    // updates the buttons.
    StNavigationView::changeView(button.action);
}

void Header::onSettings() {
    // Reads and lowers the flag in one step, so further taps ask for nothing until the popup's
    // onClose raises it.
    if (std::exchange(CAN_OPEN_PARAMS, false))
        callEvent(GET_PARAMETERS);
}

namespace {

// The comma expression makes the keep() call run during static initialisation; the constant exists
// to carry it.
const bool kept = (platform::ProcessState::keep(Header::CAN_OPEN_PARAMS), true);

} // namespace

} // namespace game
