#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/popup/Popup.h"

#include <array>

namespace game {

class UILotteryGrille;
class UILotteryLevier;
class UILotteryPerdu;
class UILotteryToken;

/// The token lottery's machine: a token counter, a lever, three reels and the buttons to play, ask friends for tokens
/// or watch a video for one. Three alike reveal the card won.
class LotteryPopup : public Popup {
public:
    static constexpr const char* ID = "lotteryPopup";
    static constexpr EventType<> USE_TOKEN{"LotteryPopup.useToken"};
    static constexpr EventType<> ASK_TOKEN{"LotteryPopup.askToken"};
    static constexpr EventType<> SHOW_VIDEO{"LotteryPopup.showVideo"};
    static constexpr EventType<WhiskoraShareVO> SHARE{"LotteryPopup.share"};
    static constexpr std::array<int, 3> MIN_STEPS{30, 40, 50};

    LotteryPopup(Ref<Container> owner, Ref<Container> dpo, int tokens);

    void updateTokens(int count);
    /// Pulls the lever and rolls the reels to three alike for a card, or to a near miss for none.
    void showResult(Ref<Card> card);

    /// A card's symbol: its rarity class, from 0.
    static int symbolOf(const Card& card);
    /// Three symbols: all the card's, or two of `base` and, on reel `odd`, the next one.
    static std::array<int, 3> arrangement(const Ref<Card>& card, int base, int odd);

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    void onUse();
    void onAsk() { callEvent(ASK_TOKEN); }
    void onWatch() { callEvent(SHOW_VIDEO); }
    void rollReels();
    void onReelsStopped();
    void onRevealClosed();
    void closeReveal();
    void onShare(const WhiskoraShareVO& post) { callEvent(SHARE, post); }

    int _tokens;
    Ref<Card> _card;
    std::array<int, 3> _symbols{};
    std::array<Ref<UILotteryGrille>, 3> _reels;
    Ref<UILotteryLevier> _lever;
    Ref<UILotteryPerdu> _lost;
    Ref<UILotteryToken> _counter;
    Ref<WhiskoraBtn> _use;
    Ref<WhiskoraBtn> _ask;
    Ref<WhiskoraBtn> _watch;
    Ref<Object> _reveal;
};

} // namespace game
