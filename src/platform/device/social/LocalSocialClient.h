// The stand-in for a social network's client. It signs in through a dialog, against the directory that the game's own
// server keeps, and has the player confirm each post and request.
#pragma once

#include "platform/device/SocialClient.h"

namespace platform {

class SignInDialog;
struct HttpResponse;

class LocalSocialClient : public SocialClient {
public:
    /// A post or a request that the player confirmed and the network took.
    struct Publication {
        std::string path;
        Value params;
    };

    void initialize(const std::string& appId, bool) override { _appId = appId; }
    void publishInstall(const std::string& appId) override { _installedAppId = appId; }

    void openSession(const Permissions& readPermissions, Callback<SessionAnswer> done, bool allowLoginUI) override;
    /// Granted to any open session, since every post is confirmed by itself.
    void reauthorize(const Permissions& publishPermissions, Callback<SessionAnswer> done) override;
    void closeSession() override;
    bool isSessionOpen() const override { return !_token.empty(); }
    std::string accessToken() const override { return _token; }

    void requestGraph(const std::string& path, const Value& params, const std::string& method,
                      Callback<Value> done) override;
    void dialog(const std::string& name, const Value& params, Callback<Value> done) override;

    const std::string& appId() const { return _appId; }
    const std::string& installedAppId() const { return _installedAppId; }
    const std::vector<Publication>& publications() const { return _publications; }

private:
    void resume(bool allowLoginUI);
    void onResumed(const std::string& token, bool allowLoginUI, const HttpResponse& response);
    void askToSignIn(bool allowLoginUI);
    void showSignIn(const std::string& message, const std::string& userName);
    void signIn(const std::string& userName, const std::string& password);
    void onSignedIn(const std::string& userName, const HttpResponse& response);
    void finishSignIn(const SessionAnswer& answer);

    void confirm(const Publication& publication, const std::string& title, const std::string& message,
                 const std::string& action, const Callback<Value>& done);
    void onConfirmed(const Publication& publication, const Callback<Value>& done, int button);
    void onPublished(const Publication& publication, const Callback<Value>& done, const HttpResponse& response);

    std::string _appId;
    std::string _installedAppId;
    std::string _token;
    Callback<SessionAnswer> _onSession;
    Ref<SignInDialog> _signInDialog;
    std::vector<Publication> _publications;
};

} // namespace platform
