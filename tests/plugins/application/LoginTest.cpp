/*
 * Presses the play button of a running game and follows the login, once for a new player and once
 * for an account with progress. A CallRecorder is slipped in front of the service already mapped,
 * so the calls still reach the server while their names collect in sent. The tests then compare
 * the first calls, the player's record and the state of the duel link.
 */
#include "fw/core/services/IRemoteService.h"
#include "platform/time/Loop.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/services/communication/ServicesMonitor.h"
#include "tests/plugins/application/RunningGameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Passes every call on to the game's own service, and writes down its name; a call made before the gateway monitor
/// had found the gateway is marked so.
class CallRecorder : public IRemoteService {
public:
    CallRecorder(std::shared_ptr<IRemoteService> service, std::vector<std::string>& sent)
        : _service(std::move(service)), _sent(sent) {}

    void connect(const std::string& url, Callback<Value> onError, Callback<> onNoNetwork) override {
        _service->connect(url, std::move(onError), std::move(onNoNetwork));
    }
    void call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError, Callback<> onNoNetwork,
              const Value::List& arguments) override {
        // Cuts the name after the last dot, so "MobileService.1.3.1.getConfig" becomes
        // "getConfig"; a method without a dot is kept whole.
        const std::string name = method.substr(method.rfind('.') + 1);
        _sent.push_back(ServicesMonitor::getInstance().available() ? name : "unpolled " + name);
        _service->call(method, std::move(onComplete), std::move(onError), std::move(onNoNetwork), arguments);
    }

private:
    std::shared_ptr<IRemoteService> _service;
    std::vector<std::string>& _sent;
};

struct Login : RunningGameTest {
    Login() {
        // The service has to be fetched before the recorder is mapped over it, since the recorder
        // needs it to pass calls on.
        const std::shared_ptr<IRemoteService> service = context->injector().getInstance<IRemoteService>();
        context->injector().mapValue<IRemoteService>(std::make_shared<CallRecorder>(service, sent));
    }

    void play() {
        tap(*find("btnPlay"));
        Loop::runFor(5);
    }

    const MyUserVo& player() { return *model<MyUserModel>().myUser; }
    Authentication link() { return model<CommunicationManager>().authentificated; }

    std::vector<std::string> sent;
};

TEST_F(Login, ANewPlayerGoesOnAnonymouslyWithoutTheDuelLink) {
    play();
    // Guards the iterator arithmetic below, which would run past the end with fewer than two
    // calls.
    ASSERT_GE(sent.size(), 2u);
    // Only the first two calls have a fixed order. A call made too early would read "unpolled
    // getConfig" and fail here.
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 2), ElementsAre("getConfig", "loginWithDid"));
    EXPECT_TRUE(player().anonymous);
    EXPECT_EQ(link(), Authentication::None);
    EXPECT_TRUE(find("MapScreen"));
    EXPECT_TRUE(find("_header.playerHud"));
}

TEST_F(Login, AnAccountPastTheFirstBossLogsInOnTheLinkAndGetsTheStaticData) {
    // The account has to exist before the button is pressed, as the login reads it.
    server->prepareAccount({.boss = 8});
    play();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 2), ElementsAre("getConfig", "loginWithDid"));
    EXPECT_THAT(sent, IsSupersetOf({"getStaticData"}));
    EXPECT_FALSE(player().anonymous);
    EXPECT_EQ(player().currentBoss, 8);
    EXPECT_EQ(link(), Authentication::Accepted);
    EXPECT_TRUE(find("_header.playerHud"));
}

} // namespace
} // namespace game
