#include "server/social/SocialSite.h"

#include "platform/Report.h"
#include "platform/data/Json.h"
#include "platform/data/Password.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "server/Holder.h"
#include "server/social/Directory.h"
#include "server/social/FictionalFriends.h"
#include "server/store/NewAccount.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view ROOT = "/social/";
constexpr std::string_view PICTURE = "/picture";
constexpr std::string_view HOST_ID = "Zuvo";
constexpr std::size_t MAX_BODY_SIZE = std::size_t{16} << 10U;

constexpr int OK = 200;
constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;
constexpr int TOO_MANY_REQUESTS = 429;
constexpr int SERVER_ERROR = 500;

constexpr std::string_view NEW_MEMBERS_REFUSED = "newMembers";
constexpr std::string_view TRIES_REFUSED = "tries";

WebResponse json(const Value& answer) {
    return {.contentType = "application/json", .body = toBytes(encodeJson(answer))};
}

Value profileOf(const Member& member) {
    return Value::record({{"id", member.nid},
                          {"first_name", member.firstname},
                          {"last_name", member.lastname},
                          {"name", trimmed(member.firstname + " " + member.lastname)}});
}

/// A result worked out on a worker thread in its holder's turn, and then turned into the response on the loop;
/// refused at once only when the holder already has a job waiting for each connection it may hold, after which
/// `onRefused` runs, if given.
template <typename Result>
class SlowTask : public WebTask {
public:
    SlowTask(SlowWork& slowWork, std::string address, std::function<Result()> work,
             std::function<WebResponse(const Result&)> finish, std::function<void()> onRefused,
             SlowWork::Urgency urgency)
        : _slowWork(slowWork), _address(std::move(address)), _work(std::move(work)), _finish(std::move(finish)),
          _onRefused(std::move(onRefused)), _urgency(urgency) {}

    std::optional<WebResponse> step() override {
        if (_result)
            return _finish(*_result);
        if (!_slowWork.offer<Result>(_address, std::exchange(_work, nullptr), callback(&SlowTask::onDone), _urgency)) {
            if (_onRefused)
                _onRefused();
            return WebResponse{.status = TOO_MANY_REQUESTS};
        }
        wait();
        return std::nullopt;
    }

private:
    void onDone(const Result& result) {
        _result = result;
        resume();
    }

    SlowWork& _slowWork;
    std::string _address;
    std::function<Result()> _work;
    std::function<WebResponse(const Result&)> _finish;
    std::function<void()> _onRefused;
    SlowWork::Urgency _urgency;
    std::optional<Result> _result;
};

template <typename Result>
Ref<WebTask> slowly(GatewayServices& services, const WebRequest& request, std::function<Result()> work,
                    std::function<WebResponse(const Result&)> finish, std::function<void()> onRefused = nullptr,
                    SlowWork::Urgency urgency = SlowWork::Urgency::Now) {
    return make<SlowTask<Result>>(*services.slowWork, request.peerAddress, std::move(work), std::move(finish),
                                  std::move(onRefused), urgency);
}

std::optional<std::filesystem::path> portraitFile(Directory& directory, std::string_view id) {
    const std::optional<Member> member = directory.find(id);
    if (!member && id != HOST_ID)
        return std::nullopt;
    const std::string name = member ? std::to_string(member->portrait) : std::string(HOST_ID);
    return Folders::content() / fmt::format("images/portraits/portrait{}.png", name);
}

/// At the size asked for, but never enlarged. On a worker thread.
WebResponse scaledPortrait(const std::filesystem::path& file, int width, int height) {
    const auto bytes = readFile(file);
    const std::optional<Bitmap> portrait = bytes ? Bitmap::decode(*bytes) : std::nullopt;
    if (!portrait)
        return {.status = NOT_FOUND};
    Bitmap sized(std::clamp(width, 1, portrait->width()), std::clamp(height, 1, portrait->height()));
    sized.draw(*portrait,
               Matrix::scaling(1.0 * sized.width() / portrait->width(), 1.0 * sized.height() / portrait->height()));
    return {.contentType = "image/png", .body = sized.encodePng()};
}

Ref<WebTask> picture(GatewayServices& services, Directory& directory, std::string_view id, const WebRequest& request) {
    const std::optional<std::filesystem::path> file = portraitFile(directory, id);
    if (!file)
        return WebTask::answered({.status = NOT_FOUND});
    // Larger than any portrait, so that a missing side is the portrait's own.
    const auto side = [&](std::string_view name) {
        return std::clamp(Value(request.parameter(name)).toInt(Bitmap::MAX_SIDE), 1, Bitmap::MAX_SIDE);
    };
    // Once scaled, a portrait is answered on the loop from what was kept.
    const ScaledPortraits::Key key{file->string(), side("width"), side("height")};
    if (const Bytes* kept = services.portraits.find(key))
        return WebTask::answered({.contentType = "image/png", .body = *kept});
    return slowly<WebResponse>(
        services, request, [key] { return scaledPortrait(key.file, key.width, key.height); },
        [&services, key](const WebResponse& response) {
            if (response.status == OK)
                services.portraits.keep(key, response.body);
            return response;
        });
}

WebResponse refused(std::string_view reason) {
    WebResponse response =
        json(Value::record({{"error", Value::record({{"code", TOO_MANY_REQUESTS}, {"reason", reason}})}}));
    response.status = TOO_MANY_REQUESTS;
    return response;
}

/// How a sign-in began, for its end to count it.
struct SignInCount {
    std::string address;
    /// Took one of the member's tries, to give back if it succeeds.
    bool tookMemberTry = false;
};

WebResponse endSignIn(GatewayServices& services, const SignInCount& count, const SignInAttempt& attempt,
                      const std::string& digest) {
    try {
        Transaction store(services.store);
        Directory directory(store);
        const auto token = directory.endSignIn(attempt, digest);
        if (const std::optional<Member> member = token ? directory.identify(*token) : std::nullopt)
            directory.noteSignedInFrom(*member, holderOf(count.address));
        store.commit();
        if (!token) {
            services.failedSignIns.failed(count.address);
            return {.status = UNAUTHORIZED};
        }
        if (count.tookMemberTry)
            services.failedSignIns.giveBackMemberTry(attempt.member.nid);
        return json(Value::record({{"token", *token}}));
    } catch (const std::exception& error) {
        report(Problem::Error, std::string("The social network failed: ") + error.what());
        return {.status = SERVER_ERROR};
    }
}

/// What a sign-in may cost is counted before its password's digest: the tries of its address and of the member, and
/// the new members of its address today. Nothing for a sign-in that may go on.
std::optional<WebResponse> refusal(GatewayServices& services, Directory& directory, Transaction& store,
                                   const WebRequest& request, const SignInAttempt& attempt, SignInCount& count) {
    const std::string& address = request.peerAddress;
    const bool bounded = services.boundPerAddress && !address.empty();
    if (attempt.member.nid.empty())
        return bounded && !takeNewMember(store, address, NEW_MEMBERS_PER_ADDRESS_PER_DAY)
                   ? std::optional(refused(NEW_MEMBERS_REFUSED))
                   : std::nullopt;
    if (directory.hasSignedInFrom(attempt.member, holderOf(address)))
        return std::nullopt;
    if (!services.failedSignIns.takeMemberTry(attempt.member.nid))
        return refused(TRIES_REFUSED);
    count.tookMemberTry = true;
    return std::nullopt;
}

/// The password's digest, slow on purpose, is worked out off the loop. A try from an address that has failed too
/// often lately is refused before it, and a try under a name that cannot sign in counts as a failure.
Ref<WebTask> signIn(GatewayServices& services, Directory& directory, Transaction& store, const WebRequest& request,
                    const Value& body) {
    if (!services.failedSignIns.mayTry(request.peerAddress))
        return WebTask::answered(refused(TRIES_REFUSED));
    const std::optional<SignInAttempt> attempt = directory.beginSignIn(body["name"].toText());
    if (!attempt) {
        services.failedSignIns.failed(request.peerAddress);
        return WebTask::answered({.status = UNAUTHORIZED});
    }
    SignInCount count{.address = request.peerAddress};
    if (std::optional<WebResponse> refusedNow = refusal(services, directory, store, request, *attempt, count))
        return WebTask::answered(std::move(*refusedNow));
    return slowly<std::string>(
        services, request,
        [password = body["password"].toText(), salt = attempt->salt] { return passwordDigest(password, salt); },
        [&services, count, attempt = *attempt](const std::string& digest) {
            return endSignIn(services, count, attempt, digest);
        },
        // A try that was never looked at costs the member nothing.
        [&services, count, nid = attempt->member.nid] {
            if (count.tookMemberTry)
                services.failedSignIns.giveBackMemberTry(nid);
        },
        // A name that nobody has yet makes a new member: what a crowd signing up sends.
        attempt->member.nid.empty() ? SlowWork::Urgency::MayWait : SlowWork::Urgency::Now);
}

Value friendsOf(Directory& directory, const Member& member) {
    Value profiles = Value::list();
    for (const Member& other : directory.friendsOf(member))
        profiles.push(profileOf(other));
    return profiles;
}

WebResponse answerMember(Directory& directory, std::string_view path, const Value& body) {
    const std::optional<Member> member = directory.identify(body["token"].toText());
    if (!member)
        return {.status = UNAUTHORIZED};
    if (path == "me")
        return json(profileOf(*member));
    if (path == "me/friends")
        return json(Value::record({{"data", friendsOf(directory, *member)}}));
    if (path != "me/feed" && path != "apprequests")
        return {.status = NOT_FOUND};
    directory.record(*member, path, body["params"]);
    return json(Value::record({{"success", true}}));
}

Ref<WebTask> route(GatewayServices& services, Transaction& store, const WebRequest& request) {
    Directory directory(store);
    const std::string_view path = request.path.substr(ROOT.size());
    if (path.ends_with(PICTURE))
        return picture(services, directory, path.substr(0, path.size() - PICTURE.size()), request);

    const Value body = request.body.size() <= MAX_BODY_SIZE ? decodeJson(asText(request.body)).valueOr({}) : Value();
    if (request.method != "POST" || !body.isRecord())
        return WebTask::answered({.status = BAD_REQUEST});
    if (path != "session")
        return WebTask::answered(answerMember(directory, path, body));
    seedFictionalFriends(store, services.catalogue);
    return signIn(services, directory, store, request, body);
}

} // namespace

bool isSocialRequest(const WebRequest& request) {
    return request.path.starts_with(ROOT);
}

Ref<WebTask> answerSocialRequest(GatewayServices& services, const WebRequest& request) {
    try {
        Transaction store(services.store);
        Ref<WebTask> task = route(services, store, request);
        store.commit();
        return task;
    } catch (const std::exception& error) {
        report(Problem::Error, std::string("The social network failed: ") + error.what());
        return WebTask::answered({.status = SERVER_ERROR});
    }
}

} // namespace server
