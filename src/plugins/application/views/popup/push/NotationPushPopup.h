#pragma once

#include "plugins/application/views/popup/push/PushPopup.h"

namespace game {

/// Asks the player to rate the game in the store: at most three times per version, a day apart, and never again in
/// that version once the player has gone there. The answer is kept in the account's encrypted store.
class NotationPushPopup : public PushPopup {
public:
    static constexpr const char* ID = "notationPushPopup";
    static constexpr const char* RECORD_KEY = "notation";

    NotationPushPopup(Ref<Container> owner, Ref<Container> dpo);

    static bool checkIfMustPushNotation();
    static void saveNotationOK();
    static void saveNotationKO();

protected:
    void _buildUI() override;
    void onClickClose() override;
    void tearDown() override;

private:
    static constexpr int GAP_DAYS = 1;
    static constexpr int MAX_REQUEST = 3;

    /// Empty off the two phone systems, and when the configuration lacks it.
    static std::string storeLink();
    void goToStore();

    Ref<WhiskoraBtn> _btnNote;
    bool _touchable = true;
};

} // namespace game
