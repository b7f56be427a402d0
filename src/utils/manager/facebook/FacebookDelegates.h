// One handler for each kind of request to the social network. Each holds one request at a time, so a second request of
// a kind takes the place of the first. Where the device has no client they do nothing.
#pragma once

#include "platform/device/SocialClient.h"
#include "utils/manager/facebook/FacebookVO.h"

namespace utils {

class IFacebookDelegate : public Object {
public:
    virtual void process() = 0;

    /// Gets the client's answer, where the request has one.
    Callback<Value> successCallBack;
    Callback<> cancelCallBack;
    Callback<std::string> errorCallBack;
};

class AbstractFacebookDelegate : public IFacebookDelegate {
public:
    void process() final;

protected:
    virtual void request(SocialClient& client) = 0;
    /// Hands the success callback over to the client, so that it is kept no longer than the request lasts.
    Callback<Value> takeSuccessCallBack() { return std::exchange(successCallBack, nullptr); }
};

/// Opens the session. A failure is retried, and reported from the third of the run on.
class LoginDelegate : public AbstractFacebookDelegate {
public:
    /// `continuation` takes the place of the success callback; after a refusal it never runs.
    void askPublishPermissions(const Callback<>& continuation);

    SocialClient::Permissions readPermissions;
    SocialClient::Permissions publishPermissions{"publish_actions"};
    bool isOnReadSession = false;
    bool isOnPublishSession = false;

private:
    void request(SocialClient& client) override;
    void onSessionAnswer(const SessionAnswer& answer);
    void retry(const std::string& error);
    void onPublishAnswer(const SessionAnswer& answer);

    int _failures = 0;
};

class LogoutDelegate : public AbstractFacebookDelegate {
    void request(SocialClient& client) override;
};

class ShareDelegate : public AbstractFacebookDelegate {
public:
    GraphRequestVO vo;

private:
    void request(SocialClient& client) override;
};

class InviteDelegate : public AbstractFacebookDelegate {
public:
    InviteVO vo;

private:
    void request(SocialClient& client) override;
};

class GetFriendsDelegate : public AbstractFacebookDelegate {
    void request(SocialClient& client) override;
};

class GetUserDelegate : public AbstractFacebookDelegate {
    void request(SocialClient& client) override;
};

} // namespace utils
