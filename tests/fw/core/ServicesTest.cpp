#include "fw/Consts.h"
#include "fw/components/queuecanvas/BFWComponentQueueCanvasContext.h"
#include "fw/core/services/AMFService.h"
#include "fw/core/services/FakeAMFService.h"
#include "fw/core/services/cloud/AMFCloudService.h"
#include "fw/core/services/cloud/AMFFakeCloudService.h"
#include "fw/core/services/cloud/Batch.h"
#include "fw/core/services/page/FacebookSocialNetworkService.h"
#include "fw/core/services/save/ISaveService.h"
#include "fw/tools/data/SerializationTool.h"
#include "fw/tools/loaders/XMLManager.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/data/Remoting.h"
#include "tests/fw/FrameworkTest.h"
#include "tests/support/FakeWebServer.h"

namespace fw {
namespace {

using test::FakeWebServer;
using testing::StartsWith;

Value json(std::string_view text) {
    return *decodeJson(text);
}

/// A gateway that gives the answers it was handed, in turn, and a fault once it has none left.
class Gateway : public FrameworkTest {
protected:
    Gateway() {
        RequestSigner::setSigningString("Gruyere");
        server->answer = std::bind_front(&Gateway::serve, this);
    }

    FakeWebServer::Answer serve(const FakeWebServer::Request& request) {
        const RemotingMessage call = decodeRemoting(asBytes(request.body))->messages.at(0);
        calls.push_back(call.target + encodeJson(call.body));
        RemotingMessage reply{"/1/onStatus", "null", "fault"};
        if (!answers.empty()) {
            reply = {"/1/onResult", "null", answers.front()};
            answers.pop_front();
        }
        return {200, std::string(asText(encodeRemoting({.messages = {reply}})))};
    }

    CloudCallbacks noting(const std::string& name = {}) {
        auto& list = heard;
        return {[&list, name](const Value& result) { list.push_back(name + "result " + result.toText()); },
                [&list, name](const Value& info) { list.push_back(name + "error " + info.toText()); },
                [&list, name] { list.push_back(name + "no network"); }};
    }

    void call(IRemoteService& service, const std::string& method, const Value::List& arguments = {}) {
        const CloudCallbacks note = noting();
        service.call(method, note.onComplete, note.onError, note.onNoNetworkAvailable, arguments);
        Loop::settle();
    }

    Ref<FakeWebServer> server = make<FakeWebServer>();
    std::deque<Value> answers;
    std::vector<std::string> calls;
    std::vector<std::string> heard;
};

using Remote = Gateway;

TEST_F(Remote, CallsAreSignedWithRisingStampsAndLeakNothingToTheLog) {
    AMFService service;
    service.connect(server->url("/amf/sid/S3SSION"));
    answers = {false, nullptr};
    call(service, "Shop.buy", {7, "T0KEN"});
    call(service, "Shop.buy");
    WallClock::simulate(START_MS - 5000);
    service.connect(server->url("/amf?x=1"));
    call(service, "Shop.buy");

    EXPECT_EQ(calls[0], R"(Shop.buy[7,"T0KEN"])");
    EXPECT_THAT(heard, ElementsAre("result false", "error ERROR - No data retrieved from server.", "error fault"));
    const auto signature = [](std::int64_t stamp) {
        return fmt::format("t={}&h={}", stamp, sha1Hex(std::to_string(stamp) + "Gruyere"));
    };
    EXPECT_EQ(server->requests[0].target, "/amf/sid/S3SSION?sid=0&" + signature(START_MS));
    EXPECT_EQ(server->requests[1].target, "/amf/sid/S3SSION?sid=0&" + signature(START_MS + 1));
    EXPECT_EQ(server->requests[2].target, "/amf?x=1&" + signature(START_MS + 2));
    EXPECT_THAT(logged.str(), HasSubstr("Info : Call Shop.buy - 7, ***"));
    EXPECT_THAT(logged.str(), Not(testing::ContainsRegex("Gruyere|T0KEN|S3SSION")));
}

TEST_F(Remote, WhatCannotBeSentIsLoggedOrRefused) {
    startPhone();
    AMFMobileService service;
    call(service, "unconnected");
    service.connect("http://127.0.0.1:1/");
    call(service, "unanswered");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(reported, ElementsAre("Error : Not connected", StartsWith(R"({"msg":"ERROR")")));

    service.connect(server->url());
    setOnline(false);
    call(service, "offline");
    EXPECT_THAT(heard, ElementsAre("no network"));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Remote, TheFakesAnswerFromAConfiguration) {
    XMLManager::CONFIGS["canned"].xml =
        *Xml::parse(R"(<r><service name="CloudService"><method name="torn">Cg==</method><method name="getConfig">)" +
                    SerializationTool::serializeToString(42) + "</method></service></r>");
    FakeAMFService remote;
    remote.connect("canned");
    remote.connect("unknown");
    for (const char* method : {"CloudService.getConfig.more", "CloudService.lost", "Lost"})
        call(remote, method);
    EXPECT_THROW(call(remote, "CloudService.torn"), std::runtime_error);

    AMFFakeCloudService cloud;
    cloud.connect("canned");
    cloud.getConfig(noting());
    call(cloud, "CloudService.torn");
    EXPECT_THAT(heard,
                ElementsAre("result 42", "error La méthode lost n'existe pas.", "error Le service Lost n'existe pas.",
                            "result 42", "error La méthode CloudService.torn renvoie un objet mal sérialisé"));
}

/// Boots from a configuration that names the cloud and the save service.
class Cloud : public Gateway {
protected:
    Cloud() {
        startPhone();
        write("xml/fw-config.xml", R"(<fw><services><service type="cloud.amf-mobile" name="C">)" +
                                       server->url("/cloud?x=1") +
                                       R"(</service><service type="save.cloud"/></services></fw>)");
        context = make<BFWComponentQueueCanvasContext>(&Display::overlay());
        Loop::settle();
        using Event = SaveManagerEvent;
        for (const auto& type : {Event::DATA_INITILIZED, Event::DATA_SYNCHRONISED, Event::DATA_SENT,
                                 Event::DATA_UPDATED, Event::CONFLICT, Event::CONFLICT_RESOLVED, Event::ERROR}) {
            Context::moduleDispatcher().addEventListener(
                type, [&test = *this, type](const Ref<SaveModel>& localData, const Ref<SaveModel>& remoteData) {
                    test.heard.emplace_back(type.name);
                    test.local = localData ? localData : test.local;
                    test.remote = remoteData;
                });
        }
    }

    ICloudService& cloud() { return *context->injector().getInstance<ICloudService>(); }
    ISaveService& saves() { return *context->injector().getInstance<ISaveService>(); }

    /// Lets the gateway give these answers, and returns the calls it got.
    std::vector<std::string> answer(std::string_view list) {
        const Value values = json(list);
        answers.assign(values.items().begin(), values.items().end());
        Loop::settle();
        return std::exchange(calls, {});
    }

    void startInSync() {
        saves().initialize({}, 1, 5);
        answer(R"(["SYNC"])");
        heard.clear();
    }

    Ref<Context> context;
    Ref<SaveModel> local;
    Ref<SaveModel> remote;
};

TEST_F(Cloud, OperationsSendTheirOwnArguments) {
    cloud().authenticate("ios", "77", "app", "key");
    cloud().getFriends("token");
    cloud().sendOpenGraph("token", "win", "duel", {"t", "d", "i", "l"});
    EXPECT_THAT(
        answer("[]"),
        testing::UnorderedElementsAre(
            R"(C.authenticate["ios","77"])", R"(C.getFriends["token","[]"])",
            R"(C.sendOpenGraph["token","win","duel","{\"title\":\"t\",\"description\":\"d\",\"image\":\"i\",\"link\":\"l\"}"])"));
    EXPECT_THAT(server->requests.back().target, StartsWith("/cloud?x=1&sid=0&t="));

    Consts::setBaseUrl("http://cdn/");
    cloud().deleteInbox(2);
    EXPECT_THAT(answer("[]"), ElementsAre("C.deleteInbox[2]"));
    EXPECT_THAT(server->requests.back().target, StartsWith("/cloud?x=1&t="));
}

TEST_F(Cloud, ABatchHandsEachResultToItsOwnCall) {
    make<Batch>()->add("earlier");
    auto batch = make<Batch>();
    batch->add("a", noting("a "), {Value(9)});
    batch->add("b", noting("b "));
    batch->add("c", noting("c "));
    EXPECT_EQ(json(batch->content()).at(0), json(R"({"id": 1, "method": "a", "params": [9]})"));

    cloud().batch(batch);
    const std::vector<std::string> sent =
        answer(R"([[{"id": 2}, {"id": 1, "results": false}, {"id": 0, "results": 1}, {"results": 1}]])");
    ASSERT_THAT(sent, ElementsAre(StartsWith("C.batch")));
    EXPECT_EQ(json(sent[0].substr(7)).at(0), batch->content());
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("b error ERROR - No data retreived from server.", "a result false"));

    cloud().batch(batch);
    answer("[null]");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a error ERROR - No data retrieved from server.",
                                                      "b error ERROR - No data retrieved from server.",
                                                      "c error ERROR - No data retrieved from server."));

    setOnline(false);
    cloud().batch(batch);
    setOnline(true);
    cloud().batch(std::exchange(batch, nullptr));
    answer("[]");
    EXPECT_THAT(heard, ElementsAre("c no network", "a error fault", "b error fault", "c error fault"));
}

TEST_F(Cloud, TheSaveIsPulledAndPushed) {
    saves().initialize();
    EXPECT_THAT(answer(R"(["PULL", {"data": {"none": null, "empty": [], "gaps": [null, 1]}, "UI": 1, "V": 5}])"),
                ElementsAre("C.checkSaveStatus[0,0]", "C.pullData[]"));
    EXPECT_EQ(local->save, json(R"({"none": {}, "empty": [], "gaps": [null, 1]})"));

    saves().modifyData(json(R"({"n": 1})"));
    saves().modifyAndSendData(json(R"({"n": 2})"), true);
    saves().retrieveData();
    EXPECT_THAT(answer(R"(["PUSH", {"UI": 1, "V": 6}])"),
                ElementsAre("C.checkSaveStatus[1,6]", R"(C.pushData["{\"n\":2,\"timestamp\":1394010420}",6])"));
    EXPECT_THAT(heard, ElementsAre("data_initialized", "data_sent"));
    EXPECT_EQ(std::pair(local->V, local->VServer), std::pair(6, 6));
}

TEST_F(Cloud, AnEmptyStartHoldsOnlyItsTime) {
    saves().initialize();
    EXPECT_THAT(answer(R"(["SYNC"])"), ElementsAre("C.checkSaveStatus[0,0]"));
    EXPECT_THAT(heard, ElementsAre("data_initialized"));
    EXPECT_EQ(local->save, json(R"({"timestamp": 1394010420})"));
    EXPECT_EQ(std::tuple(local->UI, local->V, local->UIServer, local->VServer), std::tuple(0, 0, 0, 0));
}

TEST_F(Cloud, AChangeDuringAPushStaysUnsent) {
    startInSync();
    saves().modifyAndSendData(json(R"({"n": 1})"));
    saves().modifyData(json(R"({"n": 2})"));
    answer(R"([{"UI": 1, "V": 6}])");
    EXPECT_EQ(std::pair(local->V, local->VServer), std::pair(7, 6));
}

TEST_F(Cloud, AConflictIsSettledEitherWay) {
    startInSync();
    const std::string theirs = R"({"data": {"n": "theirs"}, "UI": 2, "V": 9})";
    saves().modifyAndSendData(json(R"({"n": "ours"})"), true);
    answer(R"(["CONFLICT", )" + theirs + "]");
    EXPECT_EQ(remote->save["n"], "theirs");
    saves().sendData();
    EXPECT_THAT(answer("[" + theirs + "]"), ElementsAre("C.pullData[]"));

    saves().resolvingConflictKeepingLocalData();
    EXPECT_THAT(answer(R"([true, {"UI": 2, "V": 10}])"), ElementsAre("C.resolveConflict[]", HasSubstr("ours")));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("conflict", "conflict", "data_sent", "conflict_resolved"));

    saves().sendData(true);
    answer(R"(["CONFLICT", )" + theirs + "]");
    saves().resolvingConflictKeepingRemoteData();
    answer("[true, " + theirs + "]");
    EXPECT_THAT(heard, ElementsAre("conflict", "data_updated", "conflict_resolved"));
    EXPECT_EQ(local->save["n"], "theirs");
}

TEST_F(Cloud, ARequestIsTriedFourTimesAndLeavesTheServiceUsable) {
    startInSync();
    saves().sendData(true);
    EXPECT_EQ(answer(R"(["MAYBE"])"), std::vector<std::string>(4, "C.checkSaveStatus[1,5]"));

    setOnline(false);
    saves().sendData();
    EXPECT_THAT(answer("[]"), IsEmpty());
    setOnline(true);
    saves().retrieveData();
    answer(R"([null, {"UI": 1}, {"UI": 1, "V": 5}, {"data": {}, "UI": 1, "V": 5}])");
    EXPECT_THAT(heard, ElementsAre("error", "error", "data_updated"));
}

TEST_F(Cloud, AnswersThatNeverCameCountAsFailures) {
    startInSync();
    server->answer = [this](const FakeWebServer::Request&) {
        calls.push_back("junk");
        return FakeWebServer::Answer{200, "junk"};
    };
    saves().sendData(true);
    EXPECT_EQ(answer("[]"), std::vector<std::string>(4, "junk"));
    EXPECT_THAT(heard, ElementsAre("error"));

    server->answer = [this](const FakeWebServer::Request& request) { return serve(request); };
    saves().retrieveData();
    answer(R"([{"data": {}, "UI": 1, "V": 5}])");
    EXPECT_THAT(heard, ElementsAre("error", "data_updated"));
}

TEST_F(Remote, ACloudThatCouldNotConnectSaysSoToEachCall) {
    startPhone();
    setOnline(false);
    AMFCloudMobileService cloud;
    cloud.connect(server->url("/cloud"));
    setOnline(true);
    call(cloud, "C.getFriends");
    EXPECT_THAT(heard, ElementsAre("error ERROR - NOT CONNECTED"));
    EXPECT_THAT(calls, IsEmpty());
}

struct Page : HostPage {
    Value call(const std::string& function, const Value::List& arguments) override {
        calls.push_back(function + encodeJson(arguments));
        return "answer";
    }
    void addCallback(const std::string& name, Function) override { calls.push_back("register " + name); }

    std::vector<std::string> calls;
};

TEST(PageServices, SpeakToTheHostPageWhenThereIsOne) {
    JavaScriptLocalService local;
    FacebookSocialNetworkService network;
    EXPECT_TRUE(local.call("lost").isNull());
    network.invite({});

    const auto page = std::make_shared<Page>();
    HostPage::current = page;
    Consts::ID = "embed";
    EXPECT_EQ(local.call("add", {1, 2}), "answer");
    network.share({"n", "d", "c", "i", "t", "r", "feed"}, {"onShared"});
    network.invite({"t", "x", "gift", "42", "r"}, {"onInvited", [] {}});
    EXPECT_THAT(page->calls,
                ElementsAre("add[1,2]",
                            R"(share[{"name":"n","description":"d","caption":"c","imageurl":"i"},)"
                            R"({"title":"t","href":"r"},"feed",null,{"id":"embed","function":"onShared"}])",
                            "register onInvited",
                            R"(invite["42","t","x","gift","r",{"id":"embed","function":"onInvited"}])"));
}

} // namespace
} // namespace fw
