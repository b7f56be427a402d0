/*
 * Chooses the tracker that suits the device and passes on the events whose id is positive. The
 * constructor settles the user id before it creates the tracker, which receives that id only once,
 * so a later change of USER_NID does not reach it through this class.
 */
#include "fw/tools/insights/TrackerManager.h"

#include "platform/ProcessState.h"

#include "fw/Consts.h"
#include "fw/tools/data/UIDUtils.h"
#include "fw/tools/insights/InsightsMobileTracker.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"

namespace fw {
namespace {

const std::string LOG_PREFIX = "TrackerManager :: ";

// An id set on the manager goes before the one in Consts.
const std::string& userId() {
    return TrackerManager::USER_NID.empty() ? Consts::USER_NID : TrackerManager::USER_NID;
}

} // namespace

TrackerManager& TrackerManager::getInstance() {
    static platform::ProcessWide<TrackerManager> instance;
    return *instance;
}

TrackerManager::TrackerManager() {
    if (debug)
        Log::d(LOG_PREFIX + "initialize - Insight - NID = " + userId(), this);
    // On a desktop the generated id replaces even one that was already set; elsewhere it only
    // fills a gap in debug.
    if ((Consts::DEBUG && userId().empty()) || SystemProperties::isDesktopDevice())
        USER_NID = UIDUtils::generate();

    if (SystemProperties::isMobileDevice())
        InsightsTracker::initialize<InsightsMobileTracker>(Consts::APP_ID, userId());
    else
        InsightsTracker::initialize<InsightsWebTracker>(Consts::APP_ID, userId());
}

void TrackerManager::trackInsightsEID(int eventID, const Value& data, std::int64_t timestamp) {
    if (eventID > 0) {
        if (debug)
            Log::d(LOG_PREFIX + "trackInsightsEID - eventID = " + std::to_string(eventID), this);
        InsightsTracker::trackEvent(eventID, data, timestamp);
    } else if (debug) {
        Log::w(LOG_PREFIX + "trackInsightsEID (FAILED) - Le paramètre 'eventID' ne peut être null", this);
    }
}

namespace {

// The constant exists only so that keep runs during static initialisation; the comma expression
// gives it a value.
const bool kept = (platform::ProcessState::keep(TrackerManager::USER_NID, TrackerManager::debug), true);

} // namespace

} // namespace fw
