/*
 * Fixes the numbers under which the game's events are reported. They are plain compile-time
 * integers, grouped in blocks, and a base plus a small offset gives a finer id. Because some names
 * are equal, an id can't always be turned back into one name, and a switch can't have a case for
 * both names of a pair. Before adding an id, check its neighbours and the bases around it for a
 * clash.
 */
#pragma once

namespace fw {

/// The ids of the game's analytics events. Finer ids add an offset to a base; several names share a value.
struct InsightEventCodes {
    // Start and user
    static constexpr int CONNECTION = 10000;
    static constexpr int SOURCE = 11000;
    static constexpr int INSTALL = 15000;
    static constexpr int CREATE_NEW_USER = 20000;
    static constexpr int PLAY_BASE = 30000;
    static constexpr int SOCIAL_BASE = 40000;
    // One above SOCIAL_BASE, so offset 1 from that base is already taken.
    static constexpr int SOCIAL_FB = 40001;

    // Play
    static constexpr int START_BOSS_GAME = 45000;
    // Shares 46000 with TRY_START_MULTI_GAME, and offset 1 from it equals START_MULTI_GAME. An id
    // built from this base with offset 0 or 1 can't be told from those two.
    static constexpr int LEVEL_BASE = 46000;
    static constexpr int TRY_START_MULTI_GAME = 46000;
    static constexpr int START_MULTI_GAME = 46001;
    static constexpr int END_GAME = 50000;
    static constexpr int END_BOSS_WIN = 60000;

    // Earnings
    static constexpr int EARN_CREDIT_1 = 70000;
    static constexpr int EARN_CREDIT_2 = 70001;
    static constexpr int EARN_CARD = 70002;
    static constexpr int EARN_TOKEN = 70003;
    static constexpr int EARN_KEY = 70004;
    // Equal to EARN_KEY, so bonus offsets begin at 1: 70004 + 1 is EARN_BONUS_CHEESE, and 70004 +
    // 4 is EARN_BONUS_TRAP. Offset 5 would already be EARN_BOOSTER.
    static constexpr int EARN_BONUS_BASE = 70004;
    static constexpr int EARN_BONUS_CHEESE = 70005;
    static constexpr int EARN_BONUS_FOG = 70006;
    static constexpr int EARN_BONUS_LOCK = 70007;
    static constexpr int EARN_BONUS_TRAP = 70008;
    static constexpr int EARN_BOOSTER = 70009;

    // The same earnings numbered in order
    static constexpr int CREDIT_1 = 70000;
    static constexpr int CREDIT_2 = 70001;
    static constexpr int CREDIT_3 = 70002;
    static constexpr int CREDIT_4 = 70003;
    static constexpr int CREDIT_5 = 70004;
    // Repeats CREDIT_5, just as EARN_BONUS_BASE repeats EARN_KEY. From here on each number lags by
    // one: CREDIT_5 is 69999 + 5, but CREDIT_11 is 69998 + 11, or 70009. Code that computes an id
    // from the position has to allow for this step.
    static constexpr int CREDIT_6 = 70004;
    static constexpr int CREDIT_7 = 70005;
    static constexpr int CREDIT_8 = 70006;
    static constexpr int CREDIT_9 = 70007;
    static constexpr int CREDIT_10 = 70008;
    static constexpr int CREDIT_11 = 70009;

    // Spending
    static constexpr int SPEND_BASE = 80000;
    // Offset 3, the same as EARN_TOKEN has from 70000.
    static constexpr int SPEND_TOKEN = 80003;

    // Buying with game currency
    static constexpr int BUY_BASE = 90000;
    static constexpr int BUY_KEY = 90001;
    static constexpr int BUY_CARDS = 90002;
    static constexpr int BUY_WEEK_CARD = 90003;
    static constexpr int BUY_WEEK_PROMO = 90004;
    static constexpr int BUY_UPGRADE = 90005;
    static constexpr int BUY_BUY_UPGRADE = 90006;
    // Equal to BUY_BUY_UPGRADE, so offset 0 is taken. Offsets 1 to 13 fit before BUY_BOOSTER_BASE
    // begins at 90020.
    static constexpr int BUY_BONUS_BASE = 90006;
    // Ten ids, offsets 0 to 9, fit before the trios begin at 90030; the trios have the same room
    // before the elements.
    static constexpr int BUY_BOOSTER_BASE = 90020;
    static constexpr int BUY_TRIO_BASE = 90030;
    static constexpr int BUY_ELEMENTS_BASE = 90040;

    // Virality
    static constexpr int VIRALITY_BASE = 110000;
    // The finished sum of VIRALITY_BASE and VIRALITY_GIVE_CHEESE, 110000 + 19.
    static constexpr int SEND_CHEESE = 110019;
    static constexpr int CLICK_SWAP = 110030;

    // Offsets added to VIRALITY_BASE
    static constexpr int VIRALITY_CARD_BOSS = 1;
    // These are not ids by themselves: VIRALITY_RANK_UP, for instance, is reported as 110000 + 2 =
    // 110002.
    static constexpr int VIRALITY_RANK_UP = 2;
    static constexpr int VIRALITY_SCORE = 3;
    static constexpr int VIRALITY_UNLOCK_BONUS = 4;
    static constexpr int VIRALITY_LOTERY = 5;
    static constexpr int VIRALITY_FIRSTRUN = 6;
    static constexpr int VIRALITY_PASS_FRIEND = 7;
    static constexpr int VIRALITY_BUY_BOOSTER = 8;
    static constexpr int VIRALITY_BUY_PROMO = 9;
    static constexpr int VIRALITY_RESULT_TOURN = 10;
    static constexpr int VIRALITY_GET_SPONSOR = 11;
    static constexpr int VIRALITY_VALID_SWAP = 12;
    static constexpr int VIRALITY_BUY_WEEK_CARD = 13;
    static constexpr int VIRALITY_REVIVE_FRIEND = 14;
    static constexpr int VIRALITY_ASK_SPONSOR = 15;
    static constexpr int VIRALITY_ASK_KEY = 16;
    static constexpr int VIRALITY_ASK_TOKEN = 17;
    static constexpr int VIRALITY_UNLOCK_MAP = 18;
    static constexpr int VIRALITY_GIVE_CHEESE = 19;
    static constexpr int VIRALITY_INVIT_FRIENDS = 20;

    // Notification token
    static constexpr int TOKEN_BASE = 130000;

    // Navigation
    static constexpr int BASE_NAVIGATION = 150000;
    // The map has the base itself as its id, so offset 0 is in use.
    static constexpr int NAV_MAP = 150000;
    static constexpr int NAV_LIBRARY = 150003;
    // Each block of ten from here starts with a screen, and the clicks made there follow: 150011
    // to 150015 for this one, 150021 to 150024 for NAV_LABO.
    static constexpr int NAV_MULTI = 150010;
    static constexpr int CLICK_ME_RANKING = 150011;
    static constexpr int CLICK_FRIENDS_RANKING = 150012;
    static constexpr int CLICK_GLOBAL_RANKING = 150013;
    static constexpr int CLICK_REWARDS = 150015;
    static constexpr int NAV_LABO = 150020;
    static constexpr int ADD_CARD_TO_DECK = 150021;
    static constexpr int REMOVE_CARD_FROM_DECK = 150022;
    static constexpr int DECK_FULL = 150023;
    static constexpr int RESET_DECK = 150024;
    static constexpr int NAV_SHOP = 150030;
    static constexpr int CLICK_PACKS = 150031;
    static constexpr int CLICK_TRIOS = 150032;
    static constexpr int CLICK_ELEMENTS = 150033;
    static constexpr int CLICK_LOTTERY = 150040;

    // Duel bonuses used
    static constexpr int USE_CHEESE = 170001;
    static constexpr int USE_TRAP = 170002;
    static constexpr int USE_TAZER = 170003;
    static constexpr int USE_FOG = 170004;

    // Promotional pushes
    static constexpr int PUSH_APP_BASE = 180000;
    // The three push bases take the same offset for the same promotion. Offset 31 gives 180031,
    // 180531 and 180731, the NOTATION ids below. Offsets under 200 keep a try from running into
    // the successes.
    static constexpr int PUSH_TRY_BASE = 180500;
    static constexpr int PUSH_SUCCESS_BASE = 180700;
    static constexpr int PUSH_APP_NOTATION = 180031;
    static constexpr int PUSH_TRY_NOTATION = 180531;
    static constexpr int PUSH_SUCCESS_NOTATION = 180731;

    // Videos
    static constexpr int WATCH_VIDEO_TOKEN = 190002;
    // Ten above WATCH_VIDEO_TOKEN.
    static constexpr int WATCH_VIDEO_SUCCESS = 190012;
};

} // namespace fw
