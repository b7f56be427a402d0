/*
 * Keeps one local save in step with the server, one request at a time. `initialize` has the server
 * compare counters, and its verdict leads to a pull, a push, the fetch of a conflicting save, or
 * straight to success. `begin` marks the service busy and binds the handlers of a `Request`; the
 * answer then ends in `succeed`, `end` or `fail`. Methods that test the busy flag return silently
 * while it is set, so a handler clears it before starting the next step. `modifyData` changes only
 * the local model, which travels with a later push.
 */
#include "fw/core/services/save/CloudSaveService.h"

#include "fw/core/services/cloud/ICloudService.h"
#include "fw/tools/loggers/Log.h"
#include "platform/mvc/Context.h"
#include "platform/time/WallClock.h"

#include "platform/ProcessState.h"
#include <limits>

namespace fw {
namespace {

using Self = CloudSaveService;

constexpr const char* INCOMPLETE_ANSWER = "une ou plusieurs propriétés de la réponse sont manquantes.";

bool hasCounters(const Value& answer) {
    return !answer["UI"].isNullish() && !answer["V"].isNullish();
}

/// Records become plain ones, and what is null an empty one. Lists are taken as they are.
Value plainCopy(const Value& value) {
    // For example, {a: null, b: {c: 1}} becomes {a: {}, b: {c: 1}}.
    if (!value.isRecord() && !value.isNullish())
        return value;
    Value copy = Value::record();
    for (const auto& member : value.members())
        copy.set(member.name, plainCopy(member.value));
    return copy;
}

std::optional<SaveModel> pulledModel(const Value& answer) {
    if (answer["data"].isNullish() || !hasCounters(answer))
        return std::nullopt;
    return SaveModel(plainCopy(answer["data"]), answer["UI"].toInt(), answer["V"].toInt());
}

Value stamped(Value save) {
    return save.set("timestamp", WallClock::nowSeconds());
}

// Moves `V` past the server's value once: with both at 5 the first change gives 6, and further
// changes leave it at 6. At the largest int it stays put, since adding one would overflow.
void markUnsent(SaveModel& model) {
    if (model.V <= model.VServer && model.V < std::numeric_limits<int>::max())
        ++model.V;
}

void emit(const SaveManagerEvent::Type& type, const Ref<SaveModel>& localData = nullptr,
          const Ref<SaveModel>& remoteData = nullptr) {
    Context::moduleDispatcher().dispatchEvent(type, localData, remoteData);
}

} // namespace

// Each of these rows joins an answer handler, the method that sends the request again, and two log
// texts. Callbacks hold a row's address, so rows must outlive the requests; as statics they do.
const Self::Request Self::STATUS{&Self::onStatus, &Self::checkStatus, "onCheckStatusError - ",
                                 "checkSaveStatus() - RETRY "};
const Self::Request Self::PULL{&Self::onPulled, &Self::retrieveData, "onPullDataError - ", "retrieveData() - RETRY "};
const Self::Request Self::PUSH{&Self::onPushed, &Self::pushAgain, "onSendDataError - ", "sendData() - RETRY "};
const Self::Request Self::CONFLICT_FETCH{&Self::onConflictFetched, &Self::retrieveConflictingData,
                                         "onPullConflictingDataError - ", "retrieveConflictingData() - RETRY "};
const Self::Request Self::KEEP_LOCAL{&Self::onResolvedKeepingLocal, &Self::resolvingConflictKeepingLocalData,
                                     "onResolveConflictLocalError - ", "resolvingConflictKeepingLocalData() - RETRY "};
const Self::Request Self::KEEP_REMOTE{&Self::onResolvedKeepingRemote, &Self::resolvingConflictKeepingRemoteData,
                                      "onResolveConflictRemoteError - ",
                                      "resolvingConflictKeepingRemoteData() - RETRY "};

void CloudSaveService::initialize(const Value& data, int ui, int v) {
    if (_busy)
        return;
    *_model = SaveModel(stamped(data), ui, v);
    // Comes after the model is replaced, because the check sends the model's counters.
    checkStatus();
}

void CloudSaveService::retrieveData() {
    if (!_busy)
        inject<ICloudService>().pullData(begin(PULL));
}

// Works while a request is in flight too. The flag then tells `onPushed` that the save being
// confirmed is no longer the latest.
void CloudSaveService::modifyData(const Value& data) {
    if (!data.isRecord())
        return Log::e("modifyData() - the save must be an object", this);
    _model->save = stamped(data);
    _modifiedSincePush = true;
    markUnsent(*_model);
}

void CloudSaveService::sendData(bool forceCheckStatus) {
    if (_busy)
        return;
    // An open conflict takes precedence over both the check and the push, whatever
    // `forceCheckStatus` says.
    if (_conflicted)
        retrieveConflictingData();
    else if (forceCheckStatus)
        checkStatus();
    else
        push();
}

void CloudSaveService::resolvingConflictKeepingLocalData() {
    if (!_busy)
        inject<ICloudService>().resolveConflict(begin(KEEP_LOCAL));
}

void CloudSaveService::resolvingConflictKeepingRemoteData() {
    if (!_busy)
        inject<ICloudService>().resolveConflict(begin(KEEP_REMOTE));
}

void CloudSaveService::retrieveConflictingData() {
    if (!_busy)
        inject<ICloudService>().pullData(begin(CONFLICT_FETCH));
}

void CloudSaveService::checkStatus() {
    inject<ICloudService>().checkSaveStatus(_model->UI, _model->V, begin(STATUS));
}

// Clears the flag before sending, so that a change made during the request sets it again and is
// noticed when the answer arrives. The busy flag is not tested here: `sendData` tests it, and
// `onResolvedKeepingLocal` clears it first.
void CloudSaveService::push() {
    _modifiedSincePush = false;
    inject<ICloudService>().pushData(_model->saveToJSONString(), _model->V, begin(PUSH));
}

// Runs while the arguments of an operation are evaluated, so the service is busy before the
// operation starts. An adapter that answers at once can therefore clear the flag without it being
// set again afterwards.
CloudCallbacks CloudSaveService::begin(const Request& request) {
    _busy = true;
    return {.onComplete = callback(request.onAnswer),
            .onError = callback(&Self::fail, &request),
            .onNoNetworkAvailable = callback(&Self::fail, &request, Value("Aucune connexion disponible"))};
}

void CloudSaveService::end() {
    _retry = 0;
    _busy = false;
}

// Retries at once, without a pause, until the limit is reached. With a `MAX_RETRY` of 2, two
// failures each start another attempt and the third emits ERROR.
void CloudSaveService::fail(const Request* request, const Value& reason) {
    Log::e(request->errorPrefix + reason.toText(), this);
    if (_retry >= MAX_RETRY) {
        end();
        return emit(SaveManagerEvent::ERROR);
    }
    // Only the flag is cleared, since the retry methods may test it. Calling `end` here would also
    // reset the count, and the retries would never stop.
    _busy = false;
    Log::w(request->retryWarning + std::to_string(++_retry), this);
    (this->*request->retry)();
}

// The first success is announced as the initial load, whichever request brought it. The service is
// already idle when listeners hear of it, so they may start a new request.
void CloudSaveService::succeed(const SaveManagerEvent::Type& type) {
    end();
    emit(std::exchange(_initialized, true) ? type : SaveManagerEvent::DATA_INITILIZED, _model);
    // A success of any kind closes an open conflict, and listeners hear of that after the
    // request's own event.
    if (std::exchange(_conflicted, false))
        emit(SaveManagerEvent::CONFLICT_RESOLVED);
}

void CloudSaveService::onStatus(const Value& answer) {
    const std::string status = answer.toText();
    if (status == "SYNC") {
        Log::d(status + " : Sauvegarde synchronisée.", this);
        succeed(SaveManagerEvent::DATA_SYNCHRONISED);
    } else if (status == "PULL") {
        Log::d(status + " : Vous devez récuperer les dernières données sauvegardées.", this);
        // `retrieveData` does nothing while busy, so this has to come first. It also gives the
        // pull a fresh count of retries.
        end();
        retrieveData();
    } else if (status == "PUSH") {
        Log::d(status + " : Vous devez envoyer les dernières données contenues dans votre sauvegarde.", this);
        end();
        sendData();
    } else if (status == "CONFLICT") {
        Log::d(status + " : Vous devez résoudre le conflit.", this);
        // Stays set until a later success, so if the fetch fails for good, the next `sendData`
        // fetches the conflict again instead of pushing over it.
        _conflicted = true;
        end();
        retrieveConflictingData();
    } else {
        // An unknown status is treated as a failed request and retried.
        fail(&STATUS, "Code de retour inconnu.");
    }
}

// Assigns into the existing model rather than replacing the pointer, so listeners that hold it see
// the new save. An incomplete answer leaves the model untouched and counts as a failure.
void CloudSaveService::onPulled(const Value& answer) {
    const auto pulled = pulledModel(answer);
    if (!pulled)
        return fail(&PULL, INCOMPLETE_ANSWER);
    *_model = *pulled;
    succeed(SaveManagerEvent::DATA_UPDATED);
}

void CloudSaveService::onPushed(const Value& answer) {
    if (!hasCounters(answer))
        return fail(&PUSH, INCOMPLETE_ANSWER);
    // If the server answers with `V` 6 and the save has changed since the push, `VServer` becomes
    // 6 and `V` goes on to 7.
    _model->UI = _model->UIServer = answer["UI"].toInt();
    _model->V = _model->VServer = answer["V"].toInt();
    // The server has confirmed only what was sent.
    if (_modifiedSincePush)
        markUnsent(*_model);
    succeed(SaveManagerEvent::DATA_SENT);
}

void CloudSaveService::onConflictFetched(const Value& answer) {
    const auto remote = pulledModel(answer);
    if (!remote)
        return fail(&CONFLICT_FETCH, INCOMPLETE_ANSWER);
    // Only the server's counters are taken over. The local save and its own counters stay as they
    // are until one side is chosen.
    _model->UIServer = remote->UI;
    _model->VServer = remote->V;
    // Not `succeed`, because the conflict is still open. The service must be idle before the
    // event, as both resolving methods do nothing while it is busy.
    end();
    emit(SaveManagerEvent::CONFLICT, _model, std::make_shared<SaveModel>(*remote));
}

// The answer's content is not used. Success is announced only once the push that follows is
// confirmed.
void CloudSaveService::onResolvedKeepingLocal(const Value&) {
    end();
    push();
}

// The pull that follows replaces the local save with the server's, and its success closes the
// conflict.
void CloudSaveService::onResolvedKeepingRemote(const Value&) {
    end();
    retrieveData();
}

namespace {

const bool kept = (platform::ProcessState::keep(CloudSaveService::MAX_RETRY), true);

} // namespace

} // namespace fw
