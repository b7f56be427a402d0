#pragma once

#include "fw/tools/time/DelayedCall.h"
#include "plugins/application/model/vo/FTUStatus.h"
#include "plugins/application/model/vo/InBoxRequest.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/views/StNavigationView.h"

#include <functional>

namespace platform {
class Image;
class Quad;
class Xml;
} // namespace platform

namespace utils {
class AnimatedGlow;
class BtnBuilder;
class BtnNavigation;
class BtnWhiskora;
class StButton;
} // namespace utils

namespace game {

class FTUGameTarget;
class FTULaboTarget;

class Header;
class InboxPopup;
class UIBubble;
class UICard;
class UIChangePseudo;
class UIFtuEffect;
class Zuvo;

/// The tutorial's overlay, laid over every screen while a lesson runs. It shows the host and his bubble and the gifts,
/// lifts the control the player must use above the darkened screen and points at it, and waits for the step to end:
/// a touch anywhere, the press of one control, a delay, or a result from elsewhere. It holds no script: its mediator
/// calls it step by step, and it answers through its named callbacks.
class FTUView : public StNavigationView {
public:
    static constexpr const char* ID = "FTUView";

    static constexpr EventType<int> DISPLAY_TUTORIAL{"displayTutorial"};
    static constexpr EventType<> NEXT_TUTORIAL{"nextTutorial"};
    static constexpr EventType<> BUY_CARDS{"buyCards"};
    static constexpr EventType<std::string> CHANGE_PSEUDO{"ConnectionEvent.changePseudo"};
    /// Heard from the starter booster, which has no Share button: nothing raises it.
    static constexpr EventType<WhiskoraShareVO> SHARE{"FTUView.SHARE"};
    static constexpr EventType<> HIDE_PLAY{"FTUView.HIDE_PLAY"};
    static constexpr EventType<> SHOW_PLAY{"FTUView.SHOW_PLAY"};
    static constexpr EventType<> ASK_INBOX{"FTUView.ASK_INBOX"};
    static constexpr EventType<> CLOSE_INBOX{"FTUView.CLOSE_INBOX"};
    static constexpr EventType<std::string> ACTIVE_BTN{"FTUView.ACTIVE_BTN"};
    static constexpr EventType<> SHOW_PUSH{"FTUView.showPush"};
    static constexpr EventType<> LISTEN_UPGRADE{"FTUView.listenUpgrade"};
    static constexpr EventType<> DESTROY{"FTUView.destroy"};
    /// A screen has come in sight under the overlay.
    static constexpr EventType<> SCREEN_SHOWN{"FTUView.screenShown"};

    /// The arrow and the booster opening, which the overlay borrows; tests put their own in place.
    struct Widgets {
        /// A bouncing arrow turned by that many degrees, 0 pointing right.
        std::function<Ref<Node>(int rotation)> makeArrow;
        /// The booster overlay on those cards in that container, without Share; it calls back when the player leaves
        /// it. Destroying what it returns takes it away.
        std::function<Ref<Object>(const Ref<Container>&, const Cards&, Callback<>)> openBooster;
    };
    static Widgets widgets;

    explicit FTUView(const Ref<StNavigationView>& currentScreen);

    void init(const FTUStatus& status, bool pushMode = false);
    void resume(const FTUStatus& status);
    /// A step of any lesson is played: what earlier steps showed or armed no longer ends a step.
    void beginStep() { ++_step; }
    Ref<StNavigationView> currentScreen() const { return _currentScreen.lock(); }
    void setCurrentScreen(const Ref<StNavigationView>& screen);
    bool getDestroyed() const { return destroyed(); }
    bool push() const { return _push; }
    const Ref<UIBubble>& bubble() const { return _bubble; }

    // One step, in this order.
    void removeTopElement(const std::vector<std::string>& names);
    void addPerso(int perso, int pose, int animation, int side);
    void clearPersoFTU(int side);
    void addBubble(const std::string& text, int direction, std::optional<Point> position, bool next = true);
    void clearBubbleFTU();
    /// While the laboratory's card popup is shown, the host and his bubble stand in a column of their own beside it,
    /// and the popup takes the rest of the stage; otherwise the host stands on the bottom edge again.
    void makeRoomForPopup();
    void addTopElement(const std::vector<std::string>& names);
    void addArrow(std::optional<Point> position, double rotation, const std::string& target = {});
    void removeArrow();
    void addAnim(double delay, const std::string& name, std::optional<Point> position, const Xml& params);
    void clearAnimFTU();
    void setAction(int stepId, const std::string& action, const std::string& answerKey = {}, int delay = 0);
    /// Until the next action, nothing underneath takes a touch.
    void holdTouches();

    void showStarterBooster(const Cards& cards);
    void updatePopupInbox(const InBoxRequests& requests);
    /// The server answered the nickname: an accepted one goes on, a refused one may be typed again.
    void nicknameAnswered(bool accepted);
    void _onSelectCollection();

    bool isTeam(int index) const;
    bool is1team() const;
    bool isOptiTeam() const;
    bool team6Done() const { return _team6Done; }
    /// The card of the laboratory's open card popup, or null.
    Ref<Card> laboPopupCard() const;
    /// Disables every control of the laboratory's card popup while an upgrade is sent.
    void disableLaboPopup();
    bool putDeckDone() const { return _putDeckDone; }

    /// Seen by tests and by the arrow.
    const Ref<Node>& arrow() const { return _arrow; }
    const Ref<Quad>& catcher() const { return _all; }
    const Ref<Zuvo>& perso() const { return _perso; }
    const Ref<Sprite>& anim() const { return _spAnim; }

protected:
    void tearDown() override;

private:
    /// Ends the step being played, once however many controls are pressed.
    void advance();
    /// The same for a control armed during `step`: one left over from an earlier step ends nothing.
    bool advanceStep(int step);
    Ref<Header> header() const;
    template <class Target>
    Target* screenAs() const {
        return dynamic_cast<Target*>(currentScreen().get());
    }
    void onTop(AnyNode node);
    void characterAndBubbleOnTop();
    void standInForHeaderRules();
    void fitHost();
    /// The corner of the duel board where the host shows his head, or empty elsewhere.
    Rect hostCorner() const;
    Point hostPlace(int side) const;
    /// In the laboratory the grids leave the host the room of his figure on his side, so that he covers no card.
    void leaveHostRoom();

    // The character and the bubble.
    void slideOut(int side);
    void onPersoHidden();
    void placeBubble(std::optional<Point> position);
    std::optional<Rect> hostHome() const;
    void pointTailAtHost();
    bool bubbleWaits() const;
    void growWhenReady();
    void waitToGrow();
    void watchMap();
    /// Places the bubble again where the board or the laboratory has room, once what it must leave in sight is known.
    void keepBubbleClear();
    static bool besideCardPopup(FTULaboTarget& labo);
    /// On the duel board: the nearest place to `wanted` where the bubble leaves in sight what the lesson is about.
    Point roomOnBoard(const FTUGameTarget& board, Point wanted);
    void turnTail(int direction);
    /// In the laboratory: the nearest place to `wanted` where the bubble leaves in sight what the step lifts or marks.
    Point roomInLabo(Point wanted);
    Point roomFor(std::vector<Rect> keep, std::vector<Rect> rather, Point wanted, bool tallFirst, double widest = 0,
                  std::vector<Rect> free = {}, bool toNarrowest = false);
    double widenToLines(double width);
    double unCramped(double width);
    void remakeBubble(double width, double height);
    /// What the overlay shows of its own for the step (the card copies, the rules, the lifted tabs and upgrade button,
    /// the arrow), at its full size and the arrow with the reach of its bounce.
    std::vector<Rect> liftedOnTop() const;
    std::vector<Rect> shownBesideBubble() const;
    Point withinStage(Point spot) const;
    Rect bubbleArea() const;
    bool coversStage(const Rect& bounds) const;
    /// The host steps down under his bubble beside the card popup, and back to where he stood.
    void moveHostTo(double y);
    void moveHostHome();
    void fitPopupInto(const Ref<Node>& popup, const Rect& area);
    void onBubbleHidden();

    // Lifting and putting back.
    void lift(const std::string& name);
    void putBack(const std::string& name);
    void liftFromLabo(const std::string& child, bool slide);
    void putBackIntoLabo(const std::string& child, const std::string& container);
    void liftHeaderButton(const std::string& button);
    void putBackHeaderButton(const std::string& button);
    void liftDuelButton();
    void showPlayButton(const std::string& picture);
    void onPlayPressed(int step);
    void showRules();
    void showCardElement();
    void onCardElementGrown();
    void showNicknameForm();
    void onNickname(const std::string& nickname);
    void showMailButton();
    void onMailPressed(int step);
    /// The mail button of the step being played still waits for its press.
    bool mailWaits() const { return _btnLetter && _mailStep == _step; }
    void addBoss2Area();
    void onBoss2Touched(int step);
    void addCardCopy(Ref<UICard>& copy, Ref<UICard> card);
    void liftUpgradeButton();
    void onUpgradeCopyPressed(int step);

    // The arrow.
    /// Each placer points the arrow at one target, when that target is there.
    void placeArrow(const std::string& target);
    void pointAtInbox();
    void clearMapUnderMail();
    void pointAtInboxAccept();
    void pointAtSecondBoss();
    void pointAtCollectionTab();
    void pointAtRemovedCard();
    void pointAtWhiteCard();
    void pointBesideCard(const Rect& card, double height);
    void pointAtWhiteCardLater();
    void pointAtDuelButton();
    void showArrowLate();
    void pointAtPopupClose();
    void pointBesideUpgradeCard();
    void pointBelowUpgradeCard();
    void pointAtPassUpgradeLater();
    void pointAtPopupUpgrade();
    void pointAtChallenge();
    void placeArrowBelow(const Rect& bounds);
    void showArrowLater(const std::string& target, double delay);
    void hideInboxControls();

    // Actions.
    /// Starts what the step's action waits for, from a table of the actions.
    void startAction(const std::string& action, int delay);
    void closeCardPopup();
    void hookCollectionTab();
    void waitOnUpgrade(const std::string& action);
    void hookValidUpgrade();
    void listenOnCatcher();
    void onCatcherTouch(int step);
    void addVisibleNext();
    void addHomeButton();
    void hookHeaderButton(const std::string& button);
    void onHookedHeaderButton(int step, BtnNavigation& button);
    void hookChallenge();
    void onChallenge(int step);
    void hookDuelButton();
    void onDuelPressed(int step);
    void waitOnCopy(const Ref<UICard>& copy);
    void onCopyTouched(int step);
    void onValidUpgrade(int step);
    void onBoosterClosed(int step);
    void dropDelayedCalls();
    Ref<DelayedCall> later(double seconds, Callback<> call);

    Weak<StNavigationView> _currentScreen;
    /// Found once, so that lifted buttons still find their way home while the overlay is taken off the stage.
    mutable Weak<Header> _header;
    FTUStatus _ftuObj;
    bool _push = false;
    /// The step being played, counted from the overlay's start, and the last one that a control ended.
    int _step = 0;
    int _advanced = -1;
    bool _team6Done = false;
    bool _putDeckDone = false;

    Ref<Quad> _all;
    double _bubbleSizeWidth = 0;
    double _bubbleSizeHeight = 0;
    Ref<UIBubble> _bubble;
    /// What the bubble says, for a redraw.
    std::string _bubbleText;
    bool _bubbleNext = false;
    std::optional<Point> _bubblePosition;
    Ref<Zuvo> _perso;
    /// Where the host stood before he made room for the card popup.
    std::optional<double> _hostHome;
    Ref<DelayedCall> _roomRetry;
    Ref<DelayedCall> _bubbleWait;
    /// Where the map's points stood at the bubble's last look.
    mutable std::vector<Rect> _mapPoints;
    Ref<Sprite> _spAnim;
    Ref<Object> _openBooster;
    Ref<BtnWhiskora> _btnNext;
    Ref<Texture> _textureNext;
    Ref<BtnNavigation> _btnHome;
    Ref<AnimatedGlow> _animatedGlow;
    Ref<Sprite> _glowContainer;

    Ref<StButton> _btnPlay;
    Ref<Node> _arrow;
    Ref<BtnWhiskora> _btnLetter;
    /// The step that showed the mail button.
    int _mailStep = -1;
    Ref<InboxPopup> _inboxPopup;
    Ref<Image> _imgBoss2;
    Ref<Image> _cardElement;
    Ref<Image> _shifumiRules;
    Ref<Sprite> _elementFtu;
    Ref<UIFtuEffect> _uiFtuEffect;
    Ref<UIFtuEffect> _elementEffect;
    Ref<UICard> _greenCard;
    Ref<UICard> _whiteCard;
    Ref<UICard> _removeDeckCard;
    /// The card copy whose touch ends the step, for "removeDeck" and "putDeck".
    Weak<UICard> _waitedCopy;
    Ref<BtnBuilder> _upgradeCardBtn;
    Ref<UIChangePseudo> _uiChangePseudo;
    /// Header buttons lifted or hooked, by name.
    std::vector<std::string> _liftedButtons;
    std::vector<std::string> _hookedButtons;
    bool _challengeHooked = false;
    bool _collectionHooked = false;
    bool _duelHooked = false;
    /// Where the lobby's duel button stood in its panel.
    Point _duelButtonHome;
    bool _validUpgradeDone = false;
    /// The delayed lifts, arrow moves and automatic advance, which end with the overlay.
    std::vector<Ref<DelayedCall>> _delayed;
};

} // namespace game
