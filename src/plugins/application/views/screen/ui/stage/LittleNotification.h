#pragma once

#include "core/SpriteRemovable.h"
#include "fw/tools/time/Ticker.h"
#include "plugins/application/Prelude.h"

namespace platform {
class QuadBatch;
}

namespace game {

/// A toast about a challenge. All but the refusal count down, from the moment they are made, shown or not.
class LittleNotification : public SpriteRemovable, public CountTickerListener {
public:
    static constexpr std::string_view ASK_CHALLENGE = "askChallenge";
    static constexpr std::string_view CHALLENGE_ASKED = "challengeAsked";
    static constexpr std::string_view CHALLENGE_ASKED_REPLAY = "challengeAskedReplay";
    static constexpr std::string_view CHALLENGE_REFUSED = "challengeRefused";

    /// At most one of the two answers is ever raised.
    static constexpr EventType<Ref<LittleNotification>> ACCEPT_CHALLENGE{"acceptChallenge"};
    static constexpr EventType<Ref<LittleNotification>> REFUSE_CHALLENGE{"refuseChallenge"};
    /// It has slid out of sight.
    static constexpr EventType<Ref<LittleNotification>> DESTROY_LITTLE_NOTIF{"LittleNotification.destroyLittleNotif"};

    /// `playerName` and `gender` are the other player's.
    explicit LittleNotification(std::string_view type, bool queued = true, std::string playerName = {},
                                std::string gender = {});

    const std::string& type() const { return _type; }
    bool queued() const { return _queued; }
    int numNotif() const { return _numNotif; }
    bool endChrono() const { return _endChrono; }
    bool isClosed() const { return _isClosed; }

    /// Slides up from where it is, just below the stage, to stand `margin` above the stage's bottom edge.
    void show(double margin = 0);
    /// Where `show(margin)` brings it to rest, buttons and all, in its parent's coordinates.
    Rect restingBounds(double margin) const;
    void close();

    void tick() override;
    void tickComplete() override;

protected:
    void setUp() override;

private:
    std::string title() const;
    std::string message() const;
    double restingY(double margin) const;
    void drawTexts();
    void placeCountdown();
    void addAnswerButtons();
    void answer(bool accept);
    void announceGone();

    std::string _type;
    bool _queued;
    std::string _playerName;
    std::string _gender;
    int _numNotif;
    int _secondsLeft = 10;
    bool _endChrono = false;
    bool _isClosed = false;
    Rect _area;
    Ref<QuadBatch> _countdownLabel;
    Ref<QuadBatch> _countdown;
};

} // namespace game
