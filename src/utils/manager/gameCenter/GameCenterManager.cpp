/*
 * Queues achievements and sends them to the GameService one by one. submitAchievement checks and
 * queues an entry, and sendQueue initializes the manager or starts a sign-in where needed, then
 * sends the head. The service's answers arrive as events, which take the head off the queue and
 * lead to the next send. _isSubmitting keeps a second send from starting before the answer, and
 * _isSigningIn does the same for sign-ins.
 */
#include "utils/manager/gameCenter/GameCenterManager.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/time/DelayedCall.h"
#include "platform/ProcessState.h"
#include "platform/device/GameService.h"

#include <algorithm>

namespace utils {
namespace {

constexpr double COMPLETE = 100;
constexpr double RETRY_SECONDS = 0.5;
constexpr const char* LOG_PREFIX = "GameCenterManager :: ";

void trace(std::string_view text) {
    if (GameCenterManager::debug)
        Log::d(LOG_PREFIX + std::string(text), typeid(GameCenterManager));
}

void warn(std::string_view text) {
    if (GameCenterManager::debug)
        Log::w(LOG_PREFIX + std::string(text), typeid(GameCenterManager));
}

// Leaves the bracket open: the callers append "%)" and their own ending.
std::string describe(const GCAchievementVO& entry) {
    return "submitAchievement - La requête " + entry.achievementIdentifier + " (" + numberToText(entry.percentComplete);
}

} // namespace

GameCenterManager& GameCenterManager::getInstance() {
    static platform::ProcessWide<Ref<GameCenterManager>> instance([] { return make<GameCenterManager>(); });
    // Unwraps twice: first the process-wide holder, then the Ref inside it.
    return **instance;
}

bool GameCenterManager::isSupported() {
    if (!GameService::current())
        trace("Le GameCenter n'est pas supporté sur ce type device.");
    return GameService::current() != nullptr;
}

bool GameCenterManager::isAuthenticated() const {
    // _isInitialized is set only once a service has been found, so testing it first keeps
    // current() from being followed when it is null.
    return _isInitialized && GameService::current()->isSignedIn();
}

void GameCenterManager::initialize(bool autoAuthenticated) {
    if (!isSupported())
        return;
    // Setting the flag here, before anything else happens, ensures the listeners are added once
    // and lets authenticate and sendQueue, called below, see the manager as initialized.
    if (std::exchange(_isInitialized, true))
        return warn("initialize - Le GameCenterManager est déjà initialisé.");
    _failedSignIns = 0;
    listenToService();
    trace("initialize - Le GameCenterManager est initialisé.");

    if (isAuthenticated()) {
        trace("initialize - Le joueur est authentifié.");
        sendQueue();
    } else if (autoAuthenticated) {
        authenticate();
    } else {
        warn("initialize - L'authentification du joueur sera nécaissaire pour utiliser toutes les possibilités du "
             "GameCenter.");
    }
}

void GameCenterManager::listenToService() {
    GameService& service = *GameService::current();
    service.addEventListener(GameService::SIGNED_IN, callback(&GameCenterManager::onSignedIn));
    service.addEventListener(GameService::NOT_SIGNED_IN, callback(&GameCenterManager::onNotSignedIn));
    service.addEventListener(GameService::SUBMISSION_SUCCEEDED, callback(&GameCenterManager::onSubmissionSucceeded));
    service.addEventListener(GameService::SUBMISSION_FAILED, callback(&GameCenterManager::onSubmissionFailed));
}

void GameCenterManager::authenticate() {
    if (!isSupported())
        return;
    if (!_isInitialized) {
        warn("authenticate - L'initialisation du GameCenter va débuter afin d'executer la requête d'authentification.");
        // initialize calls authenticate again, but by then the flag is set, so the nested call
        // goes on to a later branch and the recursion ends.
        initialize(true);
    } else if (isAuthenticated()) {
        trace("authenticate - Le joueur est déjà authentifié.");
        _failedSignIns = 0;
        sendQueue();
    } else if (std::exchange(_isSigningIn, true)) {
        trace("authenticate - La requête d'authentification est déjà en cours.");
    } else {
        trace("authenticate - La requête d'authentification a débuté.");
        GameService::current()->signIn();
    }
}

void GameCenterManager::onSignedIn() {
    trace("L'authentification a réussi.");
    _isSigningIn = false;
    _failedSignIns = 0;
    sendQueue();
}

void GameCenterManager::onNotSignedIn() {
    trace("L'authentification a échoué.");
    // Both outcomes must clear this flag, or authenticate would take the sign-in to be still
    // running and never start another. The queue is left as it is, so its entries wait for a later
    // sign-in.
    _isSigningIn = false;
    ++_failedSignIns;
}

void GameCenterManager::submitAchievement(const std::string& achievementIdentifier, double percentComplete,
                                          Callback<> onSucceeded, Callback<> onFailed) {
    if (!isSupported())
        return;
    if (achievementIdentifier.empty())
        return warn("submitAchievement - Le paramètre achievementIdentifier ne peut pas être null.");
    if (percentComplete <= 0)
        return warn("submitAchievement - Le paramètre percentComplete vaut 0 et ne sera pas comptabilisé.");

    // The percent is capped before the duplicate check. Example: 150 is stored as 100, so a later
    // 120 for the same id also becomes 100 and is dropped while the first still waits.
    const GCAchievementVO entry{achievementIdentifier, std::min(percentComplete, COMPLETE), std::move(onSucceeded),
                                std::move(onFailed)};
    if (std::ranges::any_of(_queue, [&](const GCAchievementVO& queued) { return queued.equals(entry); })) {
        return warn("submitAchievement - L'id " + achievementIdentifier + " est déjà présent avec le pourcentage " +
                    numberToText(entry.percentComplete) + ". Il ne sera donc pas comptabilisé.");
    }
    trace(describe(entry) + "%) est mise en file d'attente.");
    _queue.push_back(entry);
    sendQueue();
}

void GameCenterManager::sendQueue() {
    if (_queue.empty())
        return;
    // If the player is already signed in, initialize sends the head through a nested sendQueue.
    // This outer call then finds _isSubmitting set and stops below, so the head is not sent twice.
    if (!_isInitialized)
        initialize(true);
    if (!isAuthenticated())
        return signInForQueue();
    if (std::exchange(_isSubmitting, true))
        return;
    // The head is read but not removed. The answer handlers receive no id and take the answer to
    // be for the front entry, so new entries may only join at the back while a send is under way.
    const GCAchievementVO& head = _queue.front();
    trace(describe(head) + "%)  a débuté.");
    GameService::current()->submitAchievement(head.achievementIdentifier, head.percentComplete);
}

// Only a failure count of 0 starts a sign-in. After one failure the count is 1 and submissions
// just queue up; an explicit authenticate can still sign in, and its success resets the count and
// sends the queue.
void GameCenterManager::signInForQueue() {
    if (_isSigningIn)
        warn("submitAchievement - L'authentification a débuté afin de procéder à l'envoi de la requête "
             "d'accomplissement.");
    else if (_failedSignIns == 0)
        authenticate();
    else
        warn("submitAchievement - Le joueur doit être authentifié afin de procéder à l'envoi de la requête "
             "d'accomplissement.");
}

// Frees the sending slot and takes the entry off before the caller runs its callback, so a
// callback that submits something new can start the next send at once. Gives nothing when the
// queue is empty.
std::optional<GCAchievementVO> GameCenterManager::takeAnswered(std::string_view notification) {
    trace(notification);
    _isSubmitting = false;
    if (_queue.empty())
        return std::nullopt;
    GCAchievementVO head = std::move(_queue.front());
    _queue.pop_front();
    return head;
}

void GameCenterManager::onSubmissionSucceeded() {
    if (const auto entry = takeAnswered(GameService::SUBMISSION_SUCCEEDED.name))
        entry->onSucceeded();
    // If onSucceeded has already started a send, this call finds _isSubmitting set and does
    // nothing.
    sendQueue();
}

void GameCenterManager::onSubmissionFailed() {
    auto entry = takeAnswered(GameService::SUBMISSION_FAILED.name);
    if (!entry)
        return;
    ++entry->tryRequest;
    // Goes to the back with its raised count, so with A and B queued, a failed A lets B go first.
    // It is queued before onFailed runs, so a callback that submits the same id and percent is
    // dropped as a duplicate.
    _queue.push_back(*entry);
    entry->onFailed();
    // Failures 1 and 2 set a timer for another send. The third sets none, and the entry stays
    // queued until something else calls sendQueue.
    if (entry->tryRequest < GCAchievementVO::MAX_TRY_REQUEST)
        delayedCall(RETRY_SECONDS, callback(&GameCenterManager::sendQueue));
}

namespace {

// The constant exists for its initializer: the comma expression calls keep with debug during
// static initialization and yields true.
const bool kept = (platform::ProcessState::keep(GameCenterManager::debug), true);

} // namespace

} // namespace utils
