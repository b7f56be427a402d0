/*
 * Decides whether to ask for a rating, shows the request and records the answer. The answer is one
 * stored text with its fields joined by underscores, written by the two save methods and parsed by
 * readRecord. Closing by hand records a refusal, while leaving for the store records an OK. The
 * check reads that record the next time and compares its version, status, age and count.
 */
#include "plugins/application/views/popup/push/NotationPushPopup.h"

#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/system/Version.h"
#include "fw/tools/system/iOSUtils.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/time/WallClock.h"
#include "plugins/application/statics/Config.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr std::int64_t DAY_MS = 86'400'000;
constexpr int SHOWN_EID = 180031;
constexpr int STORE_EID = 180531;

/// The stored answer: version, "OK" or "KO", time, and the earlier refusals.
struct NotationRecord {
    std::string version;
    std::string status;
    std::int64_t time = 0;
    int count = 0;
};

std::optional<NotationRecord> readRecord() {
    const Value stored = EncryptedStorage::getInstance().getData(NotationPushPopup::RECORD_KEY);
    if (!stored.isText())
        return std::nullopt;
    // "1.2.0_KO_5000_1" gives version 1.2.0, status KO, time 5000 and count 1. Later fields that
    // are absent fall back to empty or 0.
    const std::vector<std::string> fields = split(stored.toText(), "_");
    NotationRecord record;
    record.version = fields.at(0);
    record.status = fields.size() > 1 ? fields[1] : "";
    record.time = fields.size() > 2 ? truncateToInt64(parseNumber(fields[2]).value_or(0)) : 0;
    record.count = fields.size() > 3 ? truncateToInt(parseNumber(fields[3]).value_or(0)) : 0;
    return record;
}

bool isNewerVersion(const NotationRecord& record) {
    return compareVersions(Device::applicationVersion(), record.version) == std::strong_ordering::greater;
}

/// Phones only: the desktop profile and other devices are never asked.
bool mayAsk() {
    return !SystemProperties::isDesktopDevice() && !SystemProperties::isOtherDevice();
}

void writeRecord(const std::string& text) {
    EncryptedStorage::getInstance().addData(NotationPushPopup::RECORD_KEY, text);
}

} // namespace

NotationPushPopup::NotationPushPopup(Ref<Container> owner, Ref<Container> dpo)
    : PushPopup(ID, std::move(owner), std::move(dpo)) {
    useAtlas(ID);
}

bool NotationPushPopup::checkIfMustPushNotation() {
    if (!mayAsk())
        return false;
    const std::optional<NotationRecord> record = readRecord();
    // With no record, or one from an older version, the player is asked at once, whatever the
    // earlier answer and its age.
    if (!record || isNewerVersion(*record))
        return true;
    if (record->status == "OK")
        return false;
    // Integer division counts whole days: 23 hours give 0 and are too soon, 24 hours give 1.
    const std::int64_t days = (WallClock::nowMs() - record->time) / DAY_MS;
    // The first refusal is stored as 0, so counts 0 and 1 allow another request and count 2, the
    // third refusal, ends them.
    return days >= GAP_DAYS && record->count < MAX_REQUEST - 1;
}

void NotationPushPopup::saveNotationOK() {
    // No count is written here, so an OK record reads back with 0.
    if (mayAsk())
        writeRecord(Device::applicationVersion() + "_OK_" + std::to_string(WallClock::nowMs()));
}

void NotationPushPopup::saveNotationKO() {
    if (!mayAsk())
        return;
    const std::optional<NotationRecord> record = readRecord();
    // A refusal counts from 0 again when it is the first, the first in a newer version, or follows
    // an OK.
    const bool startsOver = !record || isNewerVersion(*record) || record->status == "OK";
    const int count = startsOver ? 0 : record->count + 1;
    writeRecord(Device::applicationVersion() + "_KO_" + std::to_string(WallClock::nowMs()) + "_" +
                std::to_string(count));
}

std::string NotationPushPopup::storeLink() {
    // Systems below 7.0.0 use one configured link, 7.0.0 and above the other.
    if (SystemProperties::isDeviceIOS())
        return Config::text(iOSUtils::isLowerOsVersion("7.0.0") ? "storeIOS" : "storeIOSNew");
    if (SystemProperties::isDeviceANDROID())
        return Config::text("storeANDROID");
    return {};
}

void NotationPushPopup::_buildUI() {
    PushPopup::_buildUI();
    setTitle(GetTrad::getString("PUSH_NOTATION_TITLE"));
    _btnNote =
        addButton("noteButton", GetTrad::getString("PUSH_NOTATION_BUTTON"), callback(&NotationPushPopup::goToStore));
    const Ref<Stage> stage = SystemProperties::stage();
    // The stage's earlier state is kept so that goToStore can put it back.
    _touchable = stage ? stage->touchable() : true;
    if (stage)
        stage->setTouchable(true);
    TrackerManager::getInstance().trackInsightsEID(SHOWN_EID);
    popupReady();
}

void NotationPushPopup::goToStore() {
    TrackerManager::getInstance().trackInsightsEID(STORE_EID);
    _btnNote->hide();
    // The OK is saved before the link opens, as that can take the player out of the game. With no
    // link nothing is recorded and the popup just closes.
    if (const std::string link = storeLink(); !link.empty()) {
        saveNotationOK();
        Device::current().openUrl(link);
    }
    if (const Ref<Stage> stage = SystemProperties::stage())
        stage->setTouchable(_touchable);
    close();
}

void NotationPushPopup::onClickClose() {
    // Only this path writes a refusal. goToStore calls close directly, so its OK is not
    // overwritten.
    saveNotationKO();
    close();
}

void NotationPushPopup::tearDown() {
    _btnNote = nullptr;
    PushPopup::tearDown();
}

} // namespace game
