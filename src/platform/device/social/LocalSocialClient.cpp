/*
 * Signs the player in over HTTP and publishes what the player agrees to. `openSession` stores its
 * callback, the steps of resuming or signing in hand over to one another, and `finishSignIn`
 * closes the dialog and calls it. `_token` serves the requests of this run, while its copy in
 * EncryptedStore lets a later one resume. Posts and dialogs pass through an alert before anything
 * is sent.
 */
#include "platform/device/social/LocalSocialClient.h"

#include "platform/Report.h"
#include "platform/data/Json.h"
#include "platform/device/NativeAlert.h"
#include "platform/device/social/SignInDialog.h"
#include "platform/device/social/SocialWording.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

constexpr std::string_view TOKEN_ITEM = "socialToken";
constexpr const char* NO_SESSION = "No session is open";
constexpr int UNAUTHORIZED = 401;
constexpr int TOO_MANY_REQUESTS = 429;
/// Why the network refused a sign-in with `TOO_MANY_REQUESTS`, when it is for the day.
constexpr std::string_view NEW_NAMES_REFUSED = "newMembers";

/// Everything travels in the body, where no log of addresses sees a token.
void send(std::string_view path, const Value& body, Callback<HttpResponse> done) {
    // Both "me" and "/me" end up as the host followed by "/me".
    const std::string url = SocialClient::host + (path.starts_with('/') ? "" : "/") + std::string(path);
    const std::string json = encodeJson(body);
    sendHttp({url, "POST", "application/json", {json.begin(), json.end()}, {}}, std::move(done));
}

// Gives callers one shape for failures, an "error" record with a code and a message. A body that
// is not JSON counts as a failure too: with status 200 the code is then 200 and the message comes
// from the decoder.
Value answerOf(const HttpResponse& response) {
    const auto answer = decodeJson(asText(response.body));
    if (response.ok() && answer)
        return *answer;
    const std::string& message = response.ok() ? answer.error() : response.error;
    return Value::record({{"error", Value::record({{"code", response.status}, {"message", message}})}});
}

} // namespace

void LocalSocialClient::openSession(const Permissions&, Callback<SessionAnswer> done, bool allowLoginUI) {
    _onSession = std::move(done);
    Loop::post(callback(&LocalSocialClient::resume, allowLoginUI));
}

void LocalSocialClient::resume(bool allowLoginUI) {
    const auto stored = EncryptedStore::getItem(TOKEN_ITEM);
    // The stored token goes first. `_token` still resumes a session whose token could not be
    // saved.
    const std::string token = stored ? std::string(asText(*stored)) : _token;
    if (token.empty())
        return askToSignIn(allowLoginUI);
    send("me", Value::record({{"token", token}}), callback(&LocalSocialClient::onResumed, token, allowLoginUI));
}

void LocalSocialClient::onResumed(const std::string& token, bool allowLoginUI, const HttpResponse& response) {
    if (response.status == UNAUTHORIZED) {
        // The network refused this token, so it is forgotten before asking anew; otherwise the
        // next `openSession` would send it again.
        closeSession();
        return askToSignIn(allowLoginUI);
    }
    // Other failures, such as a lost connection, end this attempt but leave a stored token in
    // place for the next one.
    _token = response.ok() ? token : "";
    finishSignIn({.success = response.ok(), .error = response.error});
}

void LocalSocialClient::askToSignIn(bool allowLoginUI) {
    if (allowLoginUI)
        showSignIn(SocialWording::current().welcome, {});
    else
        finishSignIn({.error = NO_SESSION});
}

void LocalSocialClient::showSignIn(const std::string& message, const std::string& userName) {
    // After a refusal the earlier dialog is still up, so it makes way for one with the new
    // message.
    destroyAndReset(_signInDialog);
    _signInDialog = Display::overlay().addChild(make<SignInDialog>(message, userName));
    _signInDialog->addEventListener(SignInDialog::SUBMITTED, callback(&LocalSocialClient::signIn));
    _signInDialog->addEventListener(SignInDialog::CANCELED,
                                    callback(&LocalSocialClient::finishSignIn, SessionAnswer{.userCancelled = true}));
}

void LocalSocialClient::signIn(const std::string& userName, const std::string& password) {
    // The dialog stays on screen while the request runs, but a second submit or a cancel must not
    // reach `signIn` or `finishSignIn` in the meantime.
    _signInDialog->removeEventListeners();
    send("session", Value::record({{"name", userName}, {"password", password}}),
         callback(&LocalSocialClient::onSignedIn, userName));
}

// Two statuses lead back to the dialog with the name already typed: 401, and 429 with a wording
// chosen by its reason. Any other outcome ends the sign-in, with success or an error.
void LocalSocialClient::onSignedIn(const std::string& userName, const HttpResponse& response) {
    const SocialWording& wording = SocialWording::current();
    if (response.status == UNAUTHORIZED)
        return showSignIn(wording.refused, userName);
    if (response.status == TOO_MANY_REQUESTS) {
        // A body that cannot be decoded becomes an empty value, which matches no reason and so
        // gets the wording for too many tries.
        const Value refusal = decodeJson(asText(response.body)).valueOr({});
        const bool forTheDay = refusal["error"]["reason"].toText() == NEW_NAMES_REFUSED;
        return showSignIn(forTheDay ? wording.noNewName : wording.tooManyTries, userName);
    }
    const Value answer = answerOf(response);
    _token = answer["token"].toText();
    // A failed request lands here as well, since the record that `answerOf` makes for it has no
    // "token".
    if (_token.empty())
        return finishSignIn({.error = answer["error"]["message"].toText("The answer holds no token")});
    // A failed save is reported but does not fail the sign-in: the token in memory is enough for
    // this run.
    if (const Status saved = EncryptedStore::setItem(TOKEN_ITEM, asBytes(_token)); !saved)
        report(Problem::Error, "The social session will not outlast this run: " + saved.error());
    finishSignIn({.success = true});
}

void LocalSocialClient::finishSignIn(const SessionAnswer& answer) {
    destroyAndReset(_signInDialog);
    // The member is emptied before the call, so a callback that opens another session does not
    // have its new callback wiped out afterwards.
    std::exchange(_onSession, nullptr)(answer);
}

// Asks the network nothing: the answer is whether a session is open at the time of the call,
// delivered on a later turn of the loop.
void LocalSocialClient::reauthorize(const Permissions&, Callback<SessionAnswer> done) {
    const SessionAnswer answer{.success = isSessionOpen(), .error = isSessionOpen() ? "" : NO_SESSION};
    Loop::post([done, answer] { done(answer); });
}

void LocalSocialClient::closeSession() {
    // Both copies have to go, because `resume` falls back on `_token` when nothing is stored.
    _token.clear();
    EncryptedStore::removeItem(TOKEN_ITEM);
}

void LocalSocialClient::requestGraph(const std::string& path, const Value& params, const std::string& method,
                                     Callback<Value> done) {
    // The method only decides whether the player is asked first; `send` makes a POST of a "GET"
    // too, with the token in its body.
    if (method == "GET") {
        send(path, Value::record({{"token", _token}}),
             [done](const HttpResponse& response) { done(answerOf(response)); });
        return;
    }
    const SocialWording& wording = SocialWording::current();
    const std::string description = params["description"].toText();
    // A blank line parts the name from the description; without a description the name stands
    // alone.
    const std::string text = params["name"].toText() + (description.empty() ? "" : "\n\n" + description);
    confirm({path, params}, wording.postTitle, text, wording.post, done);
}

void LocalSocialClient::dialog(const std::string& name, const Value& params, Callback<Value> done) {
    const SocialWording& wording = SocialWording::current();
    confirm({name, params}, wording.requestTitle, params["message"].toText(), wording.send, done);
}

void LocalSocialClient::confirm(const Publication& publication, const std::string& title, const std::string& message,
                                const std::string& action, const Callback<Value>& done) {
    const auto alert = make<NativeAlert>();
    alert->setTitle(title);
    alert->setMessage(message);
    // The order matters: `onConfirmed` takes index 0, the action, as consent.
    alert->setButtons({action, SocialWording::current().cancel});
    alert->addEventListenerOnce(NativeAlert::CLOSED, callback(&LocalSocialClient::onConfirmed, publication, done));
    alert->show(true);
}

void LocalSocialClient::onConfirmed(const Publication& publication, const Callback<Value>& done, int button) {
    // Index 1 is the cancel button and -1 the back key, which `show(true)` allows. Both count as
    // declining, and nothing is sent.
    if (button != 0)
        return done(Value::record({{"cancel", true}}));
    // The token is read after the player's answer, so it is the one held at that moment, not when
    // the alert opened.
    send(publication.path, Value::record({{"token", _token}, {"params", publication.params}}),
         callback(&LocalSocialClient::onPublished, publication, done));
}

void LocalSocialClient::onPublished(const Publication& publication, const Callback<Value>& done,
                                    const HttpResponse& response) {
    // The status alone decides whether the publication is recorded, so one whose answer cannot be
    // decoded is kept although `done` receives an error. Recording comes first, so `done` already
    // finds it in the list.
    if (response.ok())
        _publications.push_back(publication);
    done(answerOf(response));
}

} // namespace platform
