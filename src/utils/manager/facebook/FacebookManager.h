// The game's one way to the social network's client. It routes each kind of request to a delegate that it makes on
// first use and keeps for the run.
#pragma once

#include "platform/ProcessState.h"
#include "utils/manager/facebook/FacebookVO.h"

#include <map>

namespace utils {

class IFacebookDelegate;

struct FacebookRequests {
    static constexpr std::string_view LOGIN = "login";
    static constexpr std::string_view LOGOUT = "logout";
    static constexpr std::string_view SHARE = "share";
    static constexpr std::string_view INVITE = "invite";
    static constexpr std::string_view GET_FRIENDS = "getFriends";
    static constexpr std::string_view GET_USER = "getUser";
};

class FacebookManager {
public:
    static FacebookManager& getInstance();
    FacebookManager(const FacebookManager&) = delete;

    /// Whether the device has a client.
    static bool isSupported();

    void initialize(const std::string& appId, bool gpu = false, const Callback<>& notSupported = {});
    void publishInstall(const std::string& appId);

    void login(std::vector<std::string> permissions, const Callback<>& success, Callback<> cancel = {},
               Callback<std::string> error = {});
    void logout();
    bool isSessionOpen() const;
    /// A secret: never to be logged or shown.
    std::string accessToken() const;

    /// These two first ask for the permission to publish. When that is refused they never call back.
    void share(const GraphRequestVO& vo, Callback<Value> onAnswer = {});
    void invite(const InviteVO& vo, Callback<Value> onAnswer = {});

    /// The profile's "id" is the player's social id.
    void getUser(Callback<Value> onProfile);
    void getFriends(Callback<Value> onFriends);

private:
    friend class platform::ProcessWide<FacebookManager>;
    FacebookManager() = default;

    template <class Handler>
    Ref<Handler> delegateFor(std::string_view request);
    void publish(const Ref<IFacebookDelegate>& delegate, Callback<Value> onAnswer);

    std::map<std::string_view, Ref<IFacebookDelegate>> _delegates;
};

} // namespace utils
