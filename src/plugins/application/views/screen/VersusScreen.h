#pragma once

#include "plugins/application/Prelude.h"
#include "utils/views/StNavigationView.h"

namespace utils {
class BtnScale;
} // namespace utils

namespace game {

class UIWaitingPoints;

/// The search for an opponent: two rats face off while the game waits; once somebody joins, the cards are dealt and
/// the board opens as soon as the room is ready too.
class VersusScreen : public StNavigationView {
public:
    static constexpr EventType<> READY{"VersusScreen.READY"};
    static constexpr EventType<> CANCEL{"VersusScreen.CANCEL"};
    static constexpr EventType<> SEND_SETTINGS{"VersusScreen.sendSettings"};

    VersusScreen();

    void roomIsReady();
    /// An opponent has joined: the cancel button goes for good, and the found and dealing texts play.
    void sendSettings();

    bool readyCard() const { return _readyCard; }

protected:
    void _buildView() override;

private:
    void buildRats();
    void buildTexts();
    Ref<Image> addCaption(const std::string& key, bool shown);
    void enterRats();
    void squash(const Ref<Sprite>& rat);

    void bounceOut(const Ref<Image>& text, Callback<> then);
    void bounceIn(const Ref<Image>& text);
    void afterWaiting();
    void showFound();
    void afterFound();
    void showDealing();
    void afterDealing();
    void onDealt();
    void goOn();
    void openBoard();
    void cancel() { callEvent(CANCEL); }

    std::array<Ref<Sprite>, 2> _rats;
    Ref<Image> _vs;
    Ref<Image> _waitingText;
    Ref<Image> _foundText;
    Ref<Image> _dealingText;
    Ref<UIWaitingPoints> _dots;
    Ref<BtnScale> _btnCancel;
    double _cancelY = 0;
    bool _readyRoom = false;
    bool _readyCard = false;
};

} // namespace game
