/*
 * Joins the application's event bus to the header in both directions. Bus events that need no
 * decision are bound straight to methods of the header, while the others pass through handlers
 * that reduce, filter or delay them first. Opening the mail or the settings is a round trip: a
 * request goes out on the bus and its answer comes back to the view. The wiring is done once, at
 * registration.
 */
#include "plugins/application/views/mediators/HeaderMediator.h"

#include "core/GpuAssets.h"
#include "fw/tools/time/DelayedCall.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/ParametersEvent.h"
#include "plugins/application/commands/events/SoundsEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/popup/inboxRequest/InboxPopup.h"
#include "plugins/application/views/popup/parameters/ParametersPopup.h"
#include "plugins/application/views/screen/Header.h"

namespace game {

// The event calls the header itself, with the bound values passed along: ACTIVE_HEADER ends as
// setTouchable(true), DESACTIVE_HEADER as setTouchable(false).
template <class... Args, class Method, class... Bound>
void HeaderMediator::forward(const EventType<Args...>& type, Method method, Bound... bound) {
    eventDispatcher().addEventListener(type, callbackOn(refOf(&view()), method, bound...));
}

void HeaderMediator::onRegister() {
    // The picture is awaited only while its texture is missing; once it is loaded there is nothing
    // left to wait for.
    if (!GpuAssets::existTexture("useravatar"))
        listen(WhiskoraUserEvent::USER_PICTURE_READY, &HeaderMediator::onUserPicture);
    forward(WhiskoraUserEvent::USER_UPDATED, &Header::showUser);
    forward(EventApplication::SHOW_HEADER, &Header::show);
    forward(EventApplication::HIDE_HEADER, &Header::hide);
    forward(EventApplication::ACTIVE_HEADER, &Header::setTouchable, true);
    forward(EventApplication::DESACTIVE_HEADER, &Header::setTouchable, false);
    forward(EventApplication::ACTIVE_BTN_NAV, &Header::activeBtn);
    forward(EventApplication::DISACTIVE_BTN_NAV, &Header::desactiveBtn);
    forward(EventApplication::ACTIVE_ALL_BTN_NAV, &Header::activeAllBtn);
    listen(WhiskoraUserEvent::INBOX_UPDATED, &HeaderMediator::onInboxUpdated);
    listen(EventApplication::SHOW_INBOX, &HeaderMediator::openInbox);

    view().addEvent(Header::GET_PARAMETERS, callback(&HeaderMediator::openSettings));
    view().addEvent(ParametersPopup::SET_PARAMETERS, callback(&HeaderMediator::storeSettings));
    view().addEvent(ParametersPopup::LOGOUT, callback(&HeaderMediator::logOut));
    view().addEvent(Header::SHOW_COMPLETE, callback(&HeaderMediator::onShown));
    view().addEvent(Header::HIDE_COMPLETE, callback(&HeaderMediator::announceHidden));
    view().addEvent(Header::OPEN_INBOX, callback(&HeaderMediator::openInbox));
    view().addEvent(InboxPopup::ACCEPT, callback(&HeaderMediator::acceptRequests));
    // Comes last, so that an event the header raises while initialising already finds its
    // listener.
    view().initialize();
}

void HeaderMediator::onInboxUpdated(const InBoxRequests& requests) {
    view().updateInbox(static_cast<int>(requests.size()));
}

void HeaderMediator::openInbox() {
    showLoading();
    // Listening comes before asking, so an answer sent during the dispatch is not missed. The
    // loading display stays up until showInbox.
    listen(WhiskoraUserEvent::SEND_INBOX, &HeaderMediator::showInbox);
    dispatch(WhiskoraUserEvent::GET_INBOX, false);
}

void HeaderMediator::showInbox(const InBoxRequests& requests) {
    hideLoading();
    view().updatePopupInbox(requests);
}

void HeaderMediator::acceptRequests(const InBoxRequests& requests) {
    dispatch(WhiskoraUserEvent::VALIDATE_INBOX, requests);
}

void HeaderMediator::openSettings() {
    dispatch(ParametersEvent::GET_PARAMETERS, callbackOn(refOf(&view()), &Header::showParameters));
}

void HeaderMediator::storeSettings(const ParametersVO& parameters) {
    // The parameters go out first, so the sounds are told to update after the new settings were
    // sent.
    dispatch(ParametersEvent::SET_PARAMETERS, parameters);
    dispatch(SoundsEvent::UPDATE, true);
}

void HeaderMediator::logOut() {
    dispatch(WhiskoraUserEvent::LOGOUT);
}

void HeaderMediator::onUserPicture() {
    if (Config::accountType() == ModelParameters::ACCOUNT_FACEBOOK)
        view().showUserPicture();
}

void HeaderMediator::onShown() {
    // The announcement is put off through gpuDelayCall, and hasUser is read only when it runs.
    // MapMediator waits for this event to start its refresh after a login.
    gpuDelayCall(callback(&HeaderMediator::announceShown), 1);
}

void HeaderMediator::announceShown() {
    dispatch(EventApplication::SHOW_HEADER_COMPLETE, view().hasUser());
}

void HeaderMediator::announceHidden() {
    dispatch(EventApplication::HIDE_HEADER_COMPLETE);
}

} // namespace game
