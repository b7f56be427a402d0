/*
 * Gives each category the first id of its range, which runs up to the next category's value. The
 * ranges differ in width, so an offset has to be checked against the next constant.
 */
#pragma once

namespace fw {

/// The framework's categories of analytics events. Each owns the range of ids that starts at its value.
struct InsightsEID {
    static constexpr int CONNECTION = 10000;
    // Ends the connection range at 10999, and has 11000 to 14999 for itself.
    static constexpr int SOURCE = 11000;
    static constexpr int INSTALL = 15000;
    static constexpr int CREATE_NEW_USER = 20000;
    static constexpr int FTU_STEP = 30000;
    static constexpr int SOCIAL_CONNECTION_BRIZMOT = 40000;
    // Leaves the category before it a single id, 40000.
    static constexpr int SOCIAL_CONNECTION_FACEBOOK = 40001;
    static constexpr int START_PLAY = 45000;
    static constexpr int END_PLAY = 50000;
    static constexpr int REACH_LEVEL = 60000;
    static constexpr int EARN_CREDITS_1 = 70000;
    // Likewise leaves EARN_CREDITS_1 only 70000, so an offset on that one lands in this range.
    static constexpr int EARN_CREDITS_2 = 70001;
    static constexpr int SPEND_CREDITS_1 = 80000;
    static constexpr int SPEND_CREDITS_2 = 80001;
    static constexpr int BUY = 90000;
    static constexpr int COMPLETE_MISSION = 100000;
    static constexpr int VIRALITY = 110000;
    static constexpr int TOKEN = 130000;
    static constexpr int NAVIGATION = 150000;
    static constexpr int GAMEPLAY = 160000;
    static constexpr int ACTION = 170000;
    static constexpr int PUSH = 180000;
    static constexpr int SPECIAL_PURCHASE = 190000;
    static constexpr int ERROR = 200000;
    static constexpr int LOADING = 210000;
};

} // namespace fw
