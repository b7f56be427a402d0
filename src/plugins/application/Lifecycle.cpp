/*
 * Reacts to the application's stop and start events and, on Android, to key presses. onStop()
 * stores the time, then halts tweens, sounds, display and ticker. onStart() compares that time
 * with the clock and either resumes everything where it stood or restarts from the login.
 */
#include "plugins/application/Lifecycle.h"

#include "fw/tools/storage/LocalStorage.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/time/Ticker.h"
#include "platform/device/Device.h"
#include "platform/device/KeyCode.h"
#include "platform/display/Display.h"
#include "platform/time/Clocks.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/SoundsEvent.h"
#include "plugins/application/commands/facebook/FacebookCommand.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/services/communication/ServicesMonitor.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Waiting.h"
#include "utils/popup/PopupManager.h"

namespace game {
namespace {

constexpr const char* STOP_TIME_KEY = "desactiveTimeStamp";
constexpr double BACKGROUND_FRAME_RATE = 0.1;

// The stamp is in milliseconds and the limit in seconds, hence the factor. With a limit of 300, an
// absence of 300000 ms is still short and one of 300001 ms is long.
bool wasAwayLong() {
    const Value stamp = LocalStorage::getInstance().getData(STOP_TIME_KEY);
    return WallClock::nowMs() - stamp.toInt64() > Datas::TIME_AFTER_REACTIVE * 1000;
}

} // namespace

void Lifecycle::setUp() {
    SystemProperties::addOnStartListener(callback(&Lifecycle::onStart));
    SystemProperties::addOnStopListener(callback(&Lifecycle::onStop));
    if (SystemProperties::isDeviceANDROID())
        Device::current().addEventListener(DeviceEvent::KEY_DOWN, callback(&Lifecycle::onKeyDown));
}

void Lifecycle::onStop() {
    _stopped = true;
    LocalStorage::getInstance().addData(STOP_TIME_KEY, std::to_string(WallClock::nowMs()));
    TweenClock::pauseAll();
    dispatch(SoundsEvent::UPDATE, false);
    Display::setRunning(false);
    Device::current().setFrameRate(BACKGROUND_FRAME_RATE);
    Ticker::getInstance().stop();
}

void Lifecycle::onStart() {
    // The application may have left while it was still loading.
    if (!std::exchange(_stopped, false))
        return;
    // The exchange stands on the left so that the Facebook flag is used up by this return, however
    // short the absence was. When it was set, the game resumes even after a long absence.
    if (std::exchange(FacebookCommand::REACTIVE, false) || !wasAwayLong()) {
        TweenClock::resumeAll();
        wakeUp();
    } else {
        restart();
    }
}

void Lifecycle::onKeyDown(int keyCode) {
    if (keyCode == KeyCode::BACK)
        Alerts::getInstance().backAlert();
}

void Lifecycle::wakeUp() {
    Display::setRunning(true);
    Device::current().setFrameRate(Device::FULL_FRAME_RATE);
    Ticker::getInstance().start();
    dispatch(SoundsEvent::UPDATE, true);
}

void Lifecycle::restart() {
    // Old display work is purged and the tweens are brought to their end before wakeUp() sets the
    // display running again.
    displayClock().purge();
    TweenClock::completeAll();
    wakeUp();
    stopWaiting();
    ServicesMonitor::getInstance().stop();
    Alerts::getInstance().close();
    PopupManager::getInstance().removeAllPopup();
    // The order matters: the user is disconnected and the old view and header are removed before
    // the account is resumed.
    dispatch(ConnectionEvent::DECONNECT_USER);
    dispatch(EventApplication::CLEAN_VIEW);
    dispatch(EventApplication::REMOVE_HEADER);
    dispatch(ConnectionEvent::RESUME_ACCOUNT);
}

} // namespace game
