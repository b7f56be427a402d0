#include "tools/flood/DuelFloods.h"

#include "tools/flood/DuelLinks.h"

#include "platform/time/WallClock.h"
#include "rules/DuelMessages.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace flood {
namespace {

using platform::Bytes;
using platform::WallClock;
using Line = Crowd::Line;

/// A channel of 8 bits and an id of 16: every frame type there is.
constexpr long long FRAME_TYPES = 1LL << 24;
constexpr int FRAME_LINKS = 64;
constexpr int FRAME_ADDRESSES = 4;
constexpr int FRAMES_PER_WRITE = 4096;
constexpr double SAMPLE_SECONDS = 0.2;
/// For the server to hand back what it can once the flood has stopped.
constexpr std::chrono::seconds SETTLING{2};

constexpr int CROWD = 512;
constexpr double REOPEN_SECONDS = 0.05;
/// Ten new accounts a day for one address, as the gateway allows.
constexpr int ACCOUNTS_PER_ADDRESS = 10;
constexpr int ACCOUNT_ADDRESSES = 52;

constexpr int ONLINE = 400;
constexpr int CHURNING_ADDRESSES = 8;
constexpr double CHURN_LOGINS_PER_SECOND = 300;
constexpr double CHURN_PATIENCE_SECONDS = 2;

constexpr int BOSS = 1;
constexpr int ASKS_PER_LOGIN = 5;
constexpr int ROOMS_PER_LOGIN = 8;
constexpr double ASKS_WINDOW_SECONDS = 10;
constexpr double ROOMS_WINDOW_SECONDS = 20;
/// What the challenger leaves the server to read its asks before it logs in again.
constexpr double ASKED_SECONDS = 0.02;
constexpr double MICROSECONDS = 1e6;
/// What a login waits for answers before the next.
constexpr double RELOGIN_PATIENCE_SECONDS = 0.5;

std::string crowdAddress(int index, int network) {
    return fmt::format("127.0.{}.{}", network + index / 250, index % 250 + 1);
}

/// `count` lines, each logged in with a new account made from the address that it then links from, `perAddress` of
/// them from each address of `network` and up.
std::vector<Line> accountLines(const Target& target, int count, int perAddress, int network, std::string_view prefix) {
    std::vector<Line> lines;
    for (int index = 0; index < count; ++index) {
        const std::string from = crowdAddress(index / perAddress, network);
        const Gateway gateway(target.server.gatewayUrl(), target.signingString, from);
        lines.push_back({.from = from, .token = gateway.logIn(fmt::format("{}{}", prefix, index)).token});
    }
    return lines;
}

std::vector<Line> unloggedLines(int count, int perAddress, int network) {
    std::vector<Line> lines;
    for (int index = 0; index < count; ++index)
        lines.push_back({.from = crowdAddress(index / perAddress, network)});
    return lines;
}

Figures crowdFigures(std::string_view name, const Crowd::Figures& figures) {
    return {{fmt::format("{}_opened", name), std::to_string(figures.opened)},
            {fmt::format("{}_closed", name), std::to_string(figures.closed)},
            {fmt::format("{}_logged_in_at_end", name), std::to_string(figures.loggedIn)},
            {fmt::format("{}_mb_written", name),
             fmt::format("{:.1f}", static_cast<double>(figures.bytesWritten) / (1 << 20))}};
}

/// Only lines; what they do is the server's to bear.
class PlainCrowd : public Flooding, Crowd::Behaviour {
public:
    /// Links that never log in open again at once; the others a moment later, as a game would.
    PlainCrowd(const Target& target, std::vector<Line> lines, bool answersPings)
        : _crowd(target.server.duelPort(), std::move(lines), *this, target.seconds, answersPings ? REOPEN_SECONDS : 0.0,
                 answersPings) {}

    Figures stop() override { return crowdFigures("crowd", _crowd.stop()); }

private:
    Crowd _crowd;
};

/// Each line runs through the frame types from a start of its own, empty frames one after the other, and picks up where
/// it was when it opens again. The server's memory is sampled meanwhile.
class FrameTypesFlood : public Flooding, Crowd::Behaviour {
public:
    explicit FrameTypesFlood(const Target& target)
        : _server(target.server.pid()), _quiet(residentMegabytes(_server)),
          _crowd(target.server.duelPort(), lines(), *this, target.seconds, REOPEN_SECONDS, false) {}

    Figures stop() override {
        Figures figures = crowdFigures("frames", _crowd.stop());
        std::this_thread::sleep_for(SETTLING);
        figures.insert(figures.end(), {{"frames_sent", std::to_string(_sent)},
                                       {"rss_quiet_mb", fmt::format("{:.1f}", _quiet)},
                                       {"rss_flood_peak_mb", fmt::format("{:.1f}", _peak.load())},
                                       {"rss_after_mb", fmt::format("{:.1f}", residentMegabytes(_server))}});
        return figures;
    }

private:
    static std::vector<Line> lines() {
        std::vector<Line> lines = unloggedLines(FRAME_LINKS, FRAME_LINKS / FRAME_ADDRESSES, 3);
        for (std::size_t index = 0; index < lines.size(); ++index)
            lines[index].progress = static_cast<long long>(index) * (FRAME_TYPES / FRAME_LINKS);
        return lines;
    }

    void round(double now) override {
        if (now < _sampleAt)
            return;
        _sampleAt = now + SAMPLE_SECONDS;
        _peak = std::max(_peak.load(), residentMegabytes(_server));
    }

    void tick(Line& line, double) override {
        if (line.link.hasUnsent())
            return;
        Bytes frames;
        for (int frame = 0; frame < FRAMES_PER_WRITE; ++frame, ++line.progress) {
            const long long type = line.progress % FRAME_TYPES;
            const Bytes header = rules::writeHeader(0, static_cast<int>(type >> 16U), static_cast<int>(type & 0xffff));
            frames.insert(frames.end(), header.begin(), header.end());
        }
        _sent += FRAMES_PER_WRITE;
        line.link.say(frames);
    }

    pid_t _server;
    double _quiet;
    std::atomic<double> _peak = 0;
    double _sampleAt = 0;
    std::atomic<long long> _sent = 0;
    Crowd _crowd;
};

/// Lines that log in and, once answered, close; each opens again after its share of the whole rate.
class LoginChurn : public Flooding, Crowd::Behaviour {
public:
    explicit LoginChurn(const Target& target)
        : _online(target.server.duelPort(), accountLines(target, ONLINE, ACCOUNTS_PER_ADDRESS, 30, "online-"), _idle,
                  target.seconds, REOPEN_SECONDS, true),
          _churning(target.server.duelPort(),
                    accountLines(target, CHURNING_ADDRESSES * ACCOUNTS_PER_ADDRESS, ACCOUNTS_PER_ADDRESS, 32, "churn-"),
                    *this, target.seconds, CHURNING_ADDRESSES * ACCOUNTS_PER_ADDRESS / CHURN_LOGINS_PER_SECOND, true) {}

    Figures stop() override {
        Figures figures = crowdFigures("churn", _churning.stop());
        const Figures online = crowdFigures("online", _online.stop());
        figures.insert(figures.end(), online.begin(), online.end());
        figures.insert(figures.end(), {{"churn_logins_accepted", std::to_string(_accepted)},
                                       {"churn_logins_refused", std::to_string(_refused)},
                                       {"churn_logins_unanswered", std::to_string(_unanswered)}});
        return figures;
    }

private:
    void heard(Line& line, const rules::Frame& frame) override {
        const bool accepted = frame.type == rules::AuthSuccessMessage::TYPE;
        if (!accepted && frame.type != rules::AuthErrorMessage::TYPE)
            return;
        ++(accepted ? _accepted : _refused);
        line.link.close();
    }

    void tick(Line& line, double now) override {
        if (now - line.openedAt < CHURN_PATIENCE_SECONDS)
            return;
        ++_unanswered;
        line.link.close();
    }

    Crowd::Behaviour _idle;
    long _accepted = 0;
    long _refused = 0;
    long _unanswered = 0;
    Crowd _online;
    Crowd _churning;
};

/// The challenger asks the victim a few times a login and logs in again once it has asked; the seeker asks for a boss's
/// room and leaves it a few times a login, and logs in again once answered. The victim refuses each ask at once and
/// counts those that reach it in the first window, the seeker the rooms that it enters in the second.
class ReloginFlood : public Flooding, Crowd::Behaviour {
public:
    explicit ReloginFlood(const Target& target) {
        const std::array<std::string, 3> from{"127.0.40.1", "127.0.40.2", "127.0.40.3"};
        std::vector<Line> lines;
        for (const std::string& address : from) {
            const Gateway gateway(target.server.gatewayUrl(), target.signingString, address);
            const Account account = gateway.logIn("relogin-" + address);
            lines.push_back({.from = address, .token = account.token});
            _victimId = account.id;
        }
        _challenger = lines[0].token;
        _seeker = lines[1].token;
        _start = WallClock::realUptime();
        _lastLogin = _start;
        _crowd.emplace(target.server.duelPort(), std::move(lines), static_cast<Crowd::Behaviour&>(*this),
                       target.seconds, 0.0, true);
    }

    Figures stop() override {
        // The windows are what is measured: the flood lasts them out while the server still lets it in.
        constexpr std::chrono::milliseconds NAP{50};
        while (WallClock::realUptime() < _start + ROOMS_WINDOW_SECONDS &&
               WallClock::realUptime() < _lastLogin + ROOMS_WINDOW_SECONDS / 2)
            std::this_thread::sleep_for(NAP);
        Figures figures = crowdFigures("relogin", _crowd->stop());
        figures.insert(figures.end(), {{"asks_reaching_victim_in_10s", std::to_string(_asksReached)},
                                       {"rooms_granted_in_20s", std::to_string(_roomsGranted)},
                                       {"relogins_accepted", std::to_string(_logins)}});
        return figures;
    }

private:
    void heard(Line& line, const rules::Frame& frame) override {
        const double now = WallClock::realUptime();
        if (frame.type == rules::AuthSuccessMessage::TYPE) {
            ++_logins;
            _lastLogin = now;
            if (line.token == _challenger)
                askVictim(line, now);
            if (line.token == _seeker)
                askRooms(line);
        }
        // A refused login is tried again at once.
        if (frame.type == rules::AuthErrorMessage::TYPE)
            return line.link.close();
        if (frame.type == rules::ChallengeAskMessage::TYPE) {
            _asksReached += now < _start + ASKS_WINDOW_SECONDS ? 1 : 0;
            refuse(line, frame);
        }
        const bool entered = frame.type == rules::EnterRoomMessage::TYPE;
        if (entered && now < _start + ROOMS_WINDOW_SECONDS)
            ++_roomsGranted;
        if (line.token == _seeker && (entered || frame.type == rules::RoomErrorMessage::TYPE) && --line.progress == 0)
            line.link.close();
    }

    void tick(Line& line, double now) override {
        const bool asked = line.token == _challenger && line.loggedIn && !line.link.hasUnsent() &&
                           now > static_cast<double>(line.progress) / MICROSECONDS + ASKED_SECONDS;
        const bool waited = line.token == _seeker && now - line.openedAt > RELOGIN_PATIENCE_SECONDS;
        if (asked || waited)
            line.link.close();
    }

    void askVictim(Line& line, double now) const {
        line.progress = static_cast<long long>(now * MICROSECONDS);
        for (int ask = 0; ask < ASKS_PER_LOGIN; ++ask)
            line.link.say(rules::encodeMessage(rules::AskGameMessage{_victimId, 0}));
    }

    /// At once, so that no ask stays pending.
    static void refuse(Line& line, const rules::Frame& frame) {
        if (const auto ask = rules::decodeMessage<rules::ChallengeAskMessage>(frame.payload))
            line.link.say(rules::encodeMessage(
                rules::AnswerChallengeMessage{ask->player, rules::AnswerChallengeMessage::REFUSED}));
    }

    static void askRooms(Line& line) {
        line.progress = ROOMS_PER_LOGIN;
        for (int ask = 0; ask < ROOMS_PER_LOGIN; ++ask) {
            line.link.say(rules::encodeMessage(rules::GetCurrentRoomMessage{BOSS}));
            line.link.say(rules::encodeMessage(rules::LeaveRoomMessage{}));
        }
    }

    int _victimId = 0;
    std::string _challenger;
    std::string _seeker;
    double _start = 0;
    std::atomic<double> _lastLogin = 0;
    std::atomic<long> _asksReached = 0;
    std::atomic<long> _roomsGranted = 0;
    std::atomic<long> _logins = 0;
    std::optional<Crowd> _crowd;
};

} // namespace

std::unique_ptr<Flooding> startFrameTypesFlood(const Target& target) {
    return std::make_unique<FrameTypesFlood>(target);
}

std::unique_ptr<Flooding> startUnloggedCrowd(const Target& target) {
    return std::make_unique<PlainCrowd>(target, unloggedLines(CROWD, 1, 10), false);
}

std::unique_ptr<Flooding> startLoggedCrowd(const Target& target) {
    std::vector<Line> lines =
        accountLines(target, ACCOUNT_ADDRESSES * ACCOUNTS_PER_ADDRESS, ACCOUNTS_PER_ADDRESS, 20, "crowd-");
    lines.resize(CROWD);
    // Each link from an address of its own, so that no address holds more than another.
    for (std::size_t index = 0; index < lines.size(); ++index)
        lines[index].from = crowdAddress(static_cast<int>(index), 22);
    return std::make_unique<PlainCrowd>(target, std::move(lines), true);
}

std::unique_ptr<Flooding> startLoginChurn(const Target& target) {
    return std::make_unique<LoginChurn>(target);
}

std::unique_ptr<Flooding> startRelogins(const Target& target) {
    return std::make_unique<ReloginFlood>(target);
}

} // namespace flood
