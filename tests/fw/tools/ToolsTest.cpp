#include "fw/tools/callbacks/BaseDispatcher.h"
#include "fw/tools/callbacks/PublicChannel.h"
#include "fw/tools/data/HashCode.h"
#include "fw/tools/data/HashMap.h"
#include "fw/tools/data/SerializationTool.h"
#include "fw/tools/data/UIDUtils.h"
#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/loggers/ConsoleLog.h"
#include "fw/tools/loggers/PeekscopeLogger.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "fw/tools/storage/LocalStorage.h"
#include "fw/tools/text/GetText.h"
#include "fw/tools/text/GetTrad.h"
#include "fw/tools/text/UtilsString.h"
#include "fw/tools/time/Calendar.h"
#include "fw/tools/time/DelayedCall.h"
#include "fw/tools/time/Ticker.h"
#include "fw/tools/time/TimeSpan.h"
#include "platform/net/Socket.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/time/Clocks.h"
#include "tests/fw/FrameworkTest.h"

#include <csignal>

namespace fw {
namespace {

using Logging = FrameworkTest;

TEST_F(Logging, TraceShowsListsOnOneLineAndRecordsAsTrees) {
    Log::d(Value::list({1, 2, 3}), typeid(Ticker));
    Log::w(Value::record({{"a", 1}, {"b", Value::record({{"c", 2}})}}));
    EXPECT_EQ(logged.str(), "[ fw::Ticker ] - [1,2,3]\n[object Object]\n  a :1\n  b :[object Object]\n    c :2\n");
}

TEST(LoggingWithoutLoggers, OnlyErrorsAreReported) {
    std::vector<std::string> reported;
    problems().add([&](Problem, const std::string& detail) { reported.push_back(detail); });
    Log::w("odd");
    Log::e("broken");
    EXPECT_THAT(reported, ElementsAre("broken"));
}

TEST_F(Logging, TheRemoteConsoleGetsLinesWrittenBeforeItConnected) {
    Ref<Socket> console;
    std::string received;
    const auto listener = *Listener::open("127.0.0.1", 0, [&](const Ref<Socket>& socket) {
        console = socket;
        socket->setHandlers({.onData = [&](ByteView bytes) { received += asText(bytes); }});
    });
    setenv("WHISKORA_DEBUG_CONSOLE", fmt::format("127.0.0.1:{}", listener->port()).c_str(), 1);
    Log::addLogger(std::make_shared<PeekscopeLogger>());
    Log::i("hello", typeid(Ticker));
    Loop::settle();
    EXPECT_EQ(received, R"({"caller":"fw::Ticker","data":"hello","person":"","label":"","color":26880})"
                        "\n");
}

TEST_F(Logging, TheScreenConsoleKeepsOnlyTheLatestLines) {
    for (std::size_t line = 0; line <= ConsoleLog::MAX_LINES; ++line)
        log("line", line);
    EXPECT_EQ(ConsoleLog::lines().size(), ConsoleLog::MAX_LINES);
    EXPECT_EQ(ConsoleLog::lines().front(), "line 1");
}

constexpr EventType<int> PICKED{"picked"};

TEST(Delegate, StoredPayloadsLastUntilTheNameIsAddedAgain) {
    std::vector<int> heard;
    const Callback<int> hear = [&](int value) { heard.push_back(value); };
    Delegate delegate;
    delegate.add(PICKED, hear, 4);
    delegate.call(PICKED);
    delegate.call(PICKED, 9);
    delegate.call(PICKED);
    delegate.setArgs(PICKED, 5);
    delegate.call(PICKED);
    delegate.add(PICKED, hear);
    delegate.call(PICKED);
    delegate.getFunction(PICKED)(7);
    EXPECT_THAT(heard, ElementsAre(4, 9, 4, 5, 0, 7));
}

TEST(Delegate, ACallbackMayFreeItsTable) {
    auto delegate = std::make_unique<Delegate>();
    int heard = 0;
    const Callback<int> hear = [&](const int& value) {
        delegate.reset();
        heard = value;
    };
    delegate->add(PICKED, hear, 4);
    delegate->call(PICKED);
    EXPECT_EQ(heard, 4);
}

TEST(PublicChannel, CarriesCallbacksAndRefusesUnknownNames) {
    auto& channel = PublicChannel::getInstance();
    EXPECT_THAT([&] { channel.callEvent(PublicChannel::APP_READY); },
                testing::ThrowsMessage<std::logic_error>("Delegate.call: eventName appReady does not exist."));

    int hidden = 0;
    channel.addEvent(PublicChannel::HIDE_SIMPLE_LOADING, [](const Callback<>& then) { then(); });
    channel.callEvent(PublicChannel::HIDE_SIMPLE_LOADING, [&] { ++hidden; });
    channel.callEvent(PublicChannel::HIDE_SIMPLE_LOADING);
    EXPECT_EQ(hidden, 1);
}

TEST(BaseDispatcher, TellsItsSignalFirstAndCanDropEveryListener) {
    struct Widget : BaseDispatcher {
        using BaseDispatcher::signal;
    };
    const auto widget = make<Widget>();
    std::string heard;
    widget->addEventListener(PICKED, [&] { heard += " first"; });
    widget->addEventListener(PICKED, [&] { heard += " second"; });
    widget->signal.add([&](const std::string& type) { heard += type; });
    widget->dispatch(PICKED, 1);
    widget->removeListeners();
    EXPECT_FALSE(widget->dispatch(PICKED, 1));
    EXPECT_EQ(heard, "picked first second");
}

TEST(HashMap, FollowsSharedValuesAndRefusesNullKeys) {
    HashMap<std::string, int> map;
    map.put("a", 1);
    map.put("b", 2);
    EXPECT_EQ(map.put("b", 1), 2);
    EXPECT_EQ(map.remove("a"), 1);
    EXPECT_TRUE(map.containsValue(1));
    EXPECT_FALSE(map.containsValue(2));
    EXPECT_EQ(map.get("a"), nullptr);
    EXPECT_THAT(map.toString(), testing::StartsWith("fw::HashMap<"));
    EXPECT_THROW((HashMap<Ref<Object>, int>().put(nullptr, 1)), std::invalid_argument);
}

TEST(Identifiers, KeysStickToObjectsAndUidsFollowTheirPattern) {
    const auto object = make<Object>();
    EXPECT_EQ(HashCode::getKey(*object), "KEY0");
    EXPECT_EQ(HashCode::nextKey(), "KEY1");
    EXPECT_EQ(HashCode::getKey(*object), "KEY0");

    EXPECT_THAT(UIDUtils::generate("RANDOMDIDXXXXXXXX"), testing::MatchesRegex("RANDOMDID[0-9A-F]{8}"));
    EXPECT_EQ(UIDUtils::generate(std::string(45, 'X')).size(), 40U);
    EXPECT_NE(UIDUtils::generate(), UIDUtils::generate());
}

TEST(SerializationTool, SurvivesPrettyPrinting) {
    const Value value = Value::record({{"text", std::string(100, 'x')}, {"list", Value::list({1, true})}});
    const std::string text = SerializationTool::serializeToString(value);
    EXPECT_EQ(text.find('\n'), 76U);
    EXPECT_EQ(*SerializationTool::readObjectFromStringBytes("\t*" + text + "  "), value);
    EXPECT_FALSE(SerializationTool::readObjectFromStringBytes(text.substr(0, 40)));
    EXPECT_THROW(SerializationTool::serializeToString(nullptr), std::invalid_argument);
}

TEST(UtilsString, PicksSegmentsAndVariants) {
    using Case = std::array<std::string, 3>;
    for (const auto& [text, kept, dropped] : {Case{"a|b|c", "abc", "ac"}, {"a|b", "a", "a"}, {"é", "é", "é"}}) {
        EXPECT_EQ(UtilsString::addStr(text, true), kept);
        EXPECT_EQ(UtilsString::addStr(text, false), dropped);
    }
    for (const auto& [text, first, second] :
         {Case{"_He|She|It_ a|b _x|y_", "He a|b x", "She a|b y"}, {"a_b|c", "a", "a"}, {"_only_!", "only!", "!"}}) {
        EXPECT_EQ(UtilsString::replaceStr(text, true), first);
        EXPECT_EQ(UtilsString::replaceStr(text, false), second);
    }
}

using Translations = FrameworkTest;

TEST_F(Translations, OnlyAMissingKeyThatWouldBeShownIsReported) {
    XMLManager::TRAD = *Xml::parse(R"(<r><string name="A">%2$@ and %2$@</string><string name="A">late</string>
                                      <string name="N">2.5</string><string name="B">TRUE</string></r>)");
    XMLManager::TRADS["shop"] = *Xml::parse(R"(<r><string name="A">shop</string></r>)");
    EXPECT_EQ(GetTrad::getStringSplitJoin("A", "%2$@", "rat"), "rat and rat");
    EXPECT_EQ(GetTrad::getString("A", "shop"), "shop");
    EXPECT_EQ(GetTrad::getInt("N"), 2);
    EXPECT_TRUE(std::isnan(GetTrad::getNumber("A")));
    EXPECT_TRUE(GetTrad::getBoolean("B"));

    EXPECT_EQ(GetTrad::findString("a"), std::nullopt);
    EXPECT_EQ(GetTrad::getString("N", "shop"), "null");
    EXPECT_THAT(reported, ElementsAre("N in shop"));
}

TEST(GetText, ReadsACatalogueAndRefusesACutOne) {
    Bytes catalogue;
    for (const std::uint32_t word : {0x950412deU, 0U, 1U, 20U, 28U, 6U, 36U, 7U, 42U}) {
        for (unsigned shift = 0; shift < 32; shift += 8)
            catalogue.push_back(static_cast<std::uint8_t>(word >> shift));
    }
    EXPECT_FALSE(GetText::addCatalogue(catalogue));
    std::ranges::copy(asBytes("cheesefromage"), std::back_inserter(catalogue));
    EXPECT_TRUE(GetText::addCatalogue(catalogue));
    EXPECT_EQ(GetText::translate("cheese"), "fromage");
    EXPECT_EQ(GetText::translate("rat"), "rat");
}

struct Counter : Object, CountTickerListener {
    void tick() override {
        heard += "t";
        onTick();
    }
    void tickComplete() override { heard += "C"; }

    std::string heard;
    Callback<> onTick;
};

TEST(Ticker, ACountEndsItsOwnRegistrationAfterExactlyThatManyTicks) {
    auto& ticker = Ticker::getInstance();
    const auto counted = make<Counter>();
    const auto twice = make<Counter>();
    ticker.addListener(counted.get(), 3);
    ticker.addListener(twice.get());
    ticker.addListener(twice.get(), 1);
    Loop::runFor(5.5);
    EXPECT_EQ(counted->heard, "tttC");
    EXPECT_FALSE(ticker.hasListener(counted.get()));
    EXPECT_EQ(twice->heard, "ttCtttt");
}

TEST(Ticker, RemovalsDuringAPassCostTheOthersNothing) {
    auto& ticker = Ticker::getInstance();
    const auto leaver = make<Counter>();
    const auto victim = make<Counter>();
    const auto last = make<Counter>();
    leaver->onTick = [&] {
        ticker.removeListener(leaver.get());
        victim->destroy();
    };
    for (const auto& listener : {leaver, victim, last})
        ticker.addListener(listener.get());
    Loop::runFor(2.5);
    EXPECT_THAT((std::vector{leaver->heard, victim->heard, last->heard}), ElementsAre("t", "", "tt"));
}

TEST(Ticker, ResumesOneSecondAfterAStartAndNeverTicksDouble) {
    auto& ticker = Ticker::getInstance();
    const auto listener = make<Counter>();
    ticker.addListener(listener.get());
    ticker.stop();
    Loop::runFor(2.5);
    ticker.start();
    ticker.start();
    Loop::runFor(0.9);
    EXPECT_EQ(listener->heard, "");
    Loop::runFor(0.2);
    EXPECT_EQ(listener->heard, "t");
}

TEST(DelayedCalls, APurgeOfTheDisplayClockSparesTheTweenClock) {
    std::string heard;
    gpuDelayCall([&] { heard += "gpu "; }, 0.5);
    delayedCall(0.5, [&] { heard += "seconds "; });
    delayedCall(
        3, [&] { heard += "frames "; }, true);
    displayClock().purge();
    Loop::runFor(1);
    EXPECT_EQ(heard, "frames seconds ");
}

TEST(Dates, SpansCutTowardZeroAndDaysFollowTheCalendar) {
    const TimeSpan back(-1500);
    EXPECT_EQ(std::pair(back.seconds(), back.milliseconds()), std::pair(-1, -500));
    const TimeSpan ones = TimeSpan::fromDates(5, 5 + 90'061'001);
    EXPECT_THAT((std::vector{ones.days(), ones.hours(), ones.minutes(), ones.seconds(), ones.milliseconds()}),
                testing::Each(1));

    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(getnDay(Date{.year = 2014, .month = 7, .day = 1}.localTimeMs()), 182);
}

class Stores : public FrameworkTest {
protected:
    Stores() { XMLManager::CONFIG = *Xml::parse("<config><app_name>whiskora</app_name></config>"); }

    LocalStorage& local = LocalStorage::getInstance();
    EncryptedStorage& encrypted = EncryptedStorage::getInstance();
};

TEST_F(Stores, SettingsSurviveAKill) {
    const Value parameters = Value::record({{"music", false}, {"userToken", "hush"}});
    const auto saveAndDie = [&] {
        local.initialize();
        local.addData("parameters", parameters);
        local.addData("zero", 0);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");

    local.initialize();
    EXPECT_EQ(local.getData("parameters"), parameters);
    EXPECT_FALSE(local.dataExist("zero"));
    EXPECT_THAT(logged.str(), AllOf(HasSubstr("music :false"), Not(HasSubstr("hush"))));

    local.purge();
    local.initialize();
    EXPECT_TRUE(local.getData("parameters").isUndefined());
}

TEST_F(Stores, AccountsAreKeptApartAndUnreadable) {
    encrypted.initialize("../first");
    encrypted.addData("deck", "camembert");
    encrypted.addData("zero", 0);
    encrypted.initialize("second");
    EXPECT_FALSE(encrypted.dataExist("deck"));

    encrypted.initialize("../first");
    EXPECT_EQ(encrypted.getData("deck"), "camembert");
    EXPECT_TRUE(encrypted.dataExist("zero"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
        EXPECT_THAT(std::string(asText(readFile(entry.path()).valueOr({}))), Not(HasSubstr("camembert")));
}

TEST_F(Stores, ADamagedAccountItemIsSetAsideForANewOne) {
    setenv("TZ", "UTC", 1);
    tzset();
    ASSERT_TRUE(EncryptedStore::setItem("7", asBytes("[1, 2")));
    encrypted.initialize("7");
    EXPECT_EQ(encrypted.getData("created"), "2014_3_5_9_7");
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::recursive_directory_iterator(data.path()),
                                    [](const auto& entry) { return entry.path().extension() == ".damaged"; }));
}

} // namespace
} // namespace fw
