#include "server/social/SocialSite.h"

#include "platform/Report.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "server/social/Directory.h"
#include "server/social/FictionalFriends.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view ROOT = "/social/";
constexpr std::string_view PICTURE = "/picture";
constexpr std::string_view HOST_ID = "Zuvo";
constexpr std::size_t MAX_BODY_SIZE = std::size_t{16} << 10U;

constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;
constexpr int SERVER_ERROR = 500;

WebResponse json(const Value& answer) {
    return {.contentType = "application/json", .body = toBytes(encodeJson(answer))};
}

Value profileOf(const Member& member) {
    return Value::record({{"id", member.nid},
                          {"first_name", member.firstname},
                          {"last_name", member.lastname},
                          {"name", trimmed(member.firstname + " " + member.lastname)}});
}

std::optional<Bitmap> readPortrait(Directory& directory, std::string_view id) {
    const std::optional<Member> member = directory.find(id);
    if (!member && id != HOST_ID)
        return std::nullopt;
    const std::string name = member ? std::to_string(member->portrait) : std::string(HOST_ID);
    const auto bytes = readFile(Folders::content() / fmt::format("images/portraits/portrait{}.png", name));
    return bytes ? Bitmap::decode(*bytes) : std::nullopt;
}

/// At the size asked for, but never enlarged.
WebResponse picture(Directory& directory, std::string_view id, const WebRequest& request) {
    const std::optional<Bitmap> portrait = readPortrait(directory, id);
    if (!portrait)
        return {.status = NOT_FOUND};
    const auto side = [&](std::string_view name, int full) {
        return std::clamp(Value(request.parameter(name)).toInt(full), 1, full);
    };
    Bitmap sized(side("width", portrait->width()), side("height", portrait->height()));
    sized.draw(*portrait,
               Matrix::scaling(1.0 * sized.width() / portrait->width(), 1.0 * sized.height() / portrait->height()));
    return {.contentType = "image/png", .body = sized.encodePng()};
}

WebResponse signIn(Directory& directory, const Value& body) {
    const auto token = directory.signIn(body["name"].toText(), body["password"].toText());
    return token ? json(Value::record({{"token", *token}})) : WebResponse{.status = UNAUTHORIZED};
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

WebResponse route(Transaction& store, const Catalogue& catalogue, const WebRequest& request) {
    Directory directory(store);
    const std::string_view path = request.path.substr(ROOT.size());
    if (path.ends_with(PICTURE))
        return picture(directory, path.substr(0, path.size() - PICTURE.size()), request);

    const Value body = request.body.size() <= MAX_BODY_SIZE ? decodeJson(asText(request.body)).valueOr({}) : Value();
    if (request.method != "POST" || !body.isRecord())
        return {.status = BAD_REQUEST};
    if (path != "session")
        return answerMember(directory, path, body);
    seedFictionalFriends(store, catalogue);
    return signIn(directory, body);
}

} // namespace

bool isSocialRequest(const WebRequest& request) {
    return request.path.starts_with(ROOT);
}

WebResponse answerSocialRequest(GatewayServices& services, const WebRequest& request) {
    try {
        Transaction store(services.store);
        WebResponse response = route(store, services.catalogue, request);
        store.commit();
        return response;
    } catch (const std::exception& error) {
        report(Problem::Error, std::string("The social network failed: ") + error.what());
        return {.status = SERVER_ERROR};
    }
}

} // namespace server
