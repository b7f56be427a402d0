#pragma once

#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/ui/BasicStUI.h"

namespace clips {
class ConvertedClip;
}

namespace utils {
class UIRayon;
}

namespace game {

class NotationPushPopup;
class UICard;

/// The full-screen reveal of a card just won: a title, a burst of the gain animation, rays turning behind the card as
/// it grows in with its name, then Share and Continue. It only shows the card; its caller credits and destroys it.
class UIGainCard : public BasicStUI {
public:
    static constexpr EventType<> CONTINUE{"UIBossDuelReward.CONTINUE"};
    static constexpr EventType<WhiskoraShareVO> SHARE{"UIBossDuelReward.SHARE"};

    /// A boss reward (a boss id other than -1) goes without the dark cover, over the boss's own scene.
    UIGainCard(Ref<Container> container, Ref<Card> card, Ref<Container> popupContainer, bool withShare = true,
               int bossId = -1, bool topTitle = true);

    /// The post that shows the card off.
    static WhiskoraShareVO sharePost(const Card& card);

protected:
    void setUp() override;
    void tearDown() override;

private:
    /// Once the atlas has come, or has failed.
    void reveal(bool withGain);
    void playGain();
    void onGainFrame();
    void showCard();
    void onCardSettled();
    void showNotation();
    void showButtons();
    void onContinue();
    void onShare();

    Ref<Card> _card;
    Ref<Container> _popupContainer;
    bool _withShare;
    int _bossID;
    bool _topTitle;
    std::string _definition;
    bool _withGain = true;
    Ref<Image> _title;
    Ref<ConvertedClip> _gain;
    Ref<Sprite> _raysLayer;
    Ref<UIRayon> _rays;
    Ref<Sprite> _cardContainer;
    Ref<UICard> _cardWidget;
    Ref<Node> _shareButton;
    Ref<Node> _continueButton;
    Ref<NotationPushPopup> _notationPopup;
};

} // namespace game
