/*
 * Keeps the player's record in step with the server and announces each outcome to the screens. A
 * full refresh replaces the record, a light one edits it in place, and changes to its `data` pass
 * through a queue in `ModelData` that sends one at a time. The helpers at the end store the first
 * deck and clear what belongs to an account being left.
 */
#include "plugins/application/commands/user/UserCommands.h"

#include "core/GpuAssets.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/mvc/Context.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/managers/gameCenter/ManagerWhiskoraGC.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"

namespace game {
namespace {

// `ALL` swaps the whole data for the new value. Otherwise one field is replaced or added to: 5
// with a change of 3 becomes 8.
void apply(const DataChange& change, Value& data) {
    if (change.variable == DataChange::ALL)
        data = change.value;
    else if (change.methode == DataChange::Method::Replace)
        data.set(change.variable, change.value);
    else
        data.set(change.variable, data[change.variable].toNumber() + change.value.toNumber());
}

} // namespace

void GetUserInfos::execute() {
    const MyUserModel& user = inject<MyUserModel>();
    // Friends that aren't loaded yet are sent as an empty list.
    dispatch(WhiskoraUserEvent::SEND_USER_INFOS, Ref(user.myUser), inject<ModelGame>().currentIdPlayer(),
             user.myVOFriends.value_or(Users{}));
}

void UpdateUserCommand::execute(Refresh refresh) {
    if (inject<MyUserModel>().myUser->anonymous)
        dispatch(WhiskoraUserEvent::USER_UPDATED, nullptr, -1, -1);
    else if (refresh == Refresh::Light)
        call(ServicesList::GET_LIGHT_USER, callback(&UpdateUserCommand::onLightUser));
    else
        call(ServicesList::GET_USER, callback(&UpdateUserCommand::onUser));
}

void UpdateUserCommand::onUser(const Value& result) {
    MyUserModel& user = inject<MyUserModel>();
    // An answer that is no record, or that is for an account since left, must not replace the player.
    if (result["auid"].toInt() != user.myUser->auid)
        return;
    user.myUser = MyUserVo::read(result);
    user.checkMap();

    ParametersVO settings = inject<ModelParameters>().getParameters();
    if (settings.accountType.empty())
        return;
    // The settings are filled in just once, while they have no user name; later refreshes leave
    // them alone.
    if (settings.userName.empty()) {
        settings.userName = user.myUser->firstname;
        settings.aUID = std::to_string(user.myUser->auid);
        inject<ModelParameters>().setParameters(settings);
    }
    // The storage is set to this account's id before the deck is written, so that the deck is kept
    // under the right account.
    EncryptedStorage::getInstance().initialize(settings.aUID);
    storeFirstDeck(*user.myUser);
    // The picture is fetched only while no avatar texture exists, so repeated refreshes don't load
    // it again.
    if (Config::isSocialAccount() && !GpuAssets::existTexture("useravatar"))
        inject<ModelData>().loadUserPicture(user.myUser->fbuid);
    ManagerWhiskoraGC::checkAchievementsIntoUser(user.myUser);
    announce();
}

void UpdateUserCommand::onLightUser(const Value& result) {
    if (!result.isRecord())
        return;
    // The record is edited in place, so those who hold it see the new values, unlike in `onUser`,
    // which puts a new one in its place.
    MyUserVo& record = *inject<MyUserModel>().myUser;
    record.credit_1 = result["credit_1"].toInt();
    record.credit_2 = result["credit_2"].toInt();
    record.keys = result["keys"].toInt();
    record.keysUpdate = result["keysUpdate"].toInt();
    record.lotteryTokens = result["lotteryTokens"].toInt();
    // A missing or zero count keeps the victories already known.
    if (result["victories"].truthy())
        record.victories = result["victories"].toInt();

    // The victories count bosses, so they go with the server's boss; the map moves the record's on in its own time.
    const int shownBoss = std::exchange(record.currentBoss, result["currentBoss"].toInt(record.currentBoss));
    ManagerWhiskoraGC::checkAchievementsIntoUser(refOf(&record));
    // With 3 on the record and 4 from the server, the achievements are checked against 4, and the
    // record then goes back to 3.
    record.currentBoss = shownBoss;
    announce();
}

void UpdateUserCommand::announce() {
    const Ref<MyUserVo> record = inject<MyUserModel>().myUser;
    PushDataManager::activateAt(record->currentBoss);
    dispatch(WhiskoraUserEvent::USER_UPDATED, record, -1, -1);
}

void UpdateDataCommand::execute(const DataChange& change) {
    if (change.variable.empty())
        return;
    auto& queue = inject<ModelData>().userDatas;
    queue.push_back(change);
    // A longer queue means an earlier change is still on its way; `onHeadDone` will send this one
    // in its turn.
    if (queue.size() == 1)
        sendHead();
}

void UpdateDataCommand::sendHead() {
    Value& data = inject<MyUserModel>().myUser->data;
    // A change takes effect when it reaches the head, not when it is queued. The whole of `data`
    // is sent, not just the changed field.
    apply(inject<ModelData>().userDatas.front(), data);
    // A change that fails stays in `data`, so it travels with the next one.
    callOrFail(ServicesList::SET_DATA, callback(&UpdateDataCommand::onHeadDone),
               callback(&UpdateDataCommand::onHeadDone), Value::List(1, data));
}

void UpdateDataCommand::onHeadDone() {
    auto& queue = inject<ModelData>().userDatas;
    // The head stays queued until its answer arrives, success or failure, so that `execute` can
    // tell that a call is running.
    queue.pop_front();
    if (!queue.empty())
        sendHead();
    dispatch(WhiskoraUserEvent::DATA_UPDATED);
}

void storeFirstDeck(const MyUserVo& record) {
    // A deck whose cards are no list leaves the stored one as it was.
    if (const Value& cards = record.decks.at(0)["cards"]; cards.isList())
        EncryptedStorage::getInstance().addData("deck", cards);
}

void forgetAccount(Context& context) {
    context.injector().getInstance<MyUserModel>()->forgetAccount();
    // The requests are dropped before the event, so listeners find the inbox already cleared.
    context.injector().getInstance<ModelInBox>()->requests.reset();
    context.eventDispatcher().dispatchEvent(WhiskoraUserEvent::INBOX_UPDATED, {});
    // Without this, `onUser` would find the old avatar and not load the next account's picture.
    GpuAssets::removeTexture("useravatar");
}

} // namespace game
