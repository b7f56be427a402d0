// The device's client of the social network. Every answer comes on a later turn of the loop.
#pragma once

#include "platform/data/Value.h"
#include "platform/events/Callback.h"

namespace platform {

struct SessionAnswer {
    bool success = false;
    bool userCancelled = false;
    /// Empty when nothing went wrong.
    std::string error{};
};

class SocialClient : public Object {
public:
    using Permissions = std::vector<std::string>;

    /// The address of the network, without a final slash.
    static inline std::string host;

    /// Null on a desktop, which has none.
    static SocialClient* current();
    /// Takes the place of the stand-in.
    static void install(Ref<SocialClient> client);

    virtual void initialize(const std::string& appId, bool drawsThroughGpu) = 0;
    virtual void publishInstall(const std::string& appId) = 0;

    /// Resumes the stored session, or else asks the player to sign in if `allowLoginUI` lets it.
    virtual void openSession(const Permissions& readPermissions, Callback<SessionAnswer> done, bool allowLoginUI) = 0;
    virtual void reauthorize(const Permissions& publishPermissions, Callback<SessionAnswer> done) = 0;
    /// Forgets the token too.
    virtual void closeSession() = 0;
    virtual bool isSessionOpen() const = 0;
    virtual std::string accessToken() const = 0;

    /// An answer has "cancel" when the player declined, and "error" when the request failed.
    virtual void requestGraph(const std::string& path, const Value& params, const std::string& method,
                              Callback<Value> done) = 0;
    virtual void dialog(const std::string& name, const Value& params, Callback<Value> done) = 0;
};

} // namespace platform
