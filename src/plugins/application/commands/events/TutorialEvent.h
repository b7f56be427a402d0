#pragma once

#include "platform/data/Xml.h"
#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/DuelRecords.h"

namespace game {

class FTUStep;

/// Steps of the tutorial, and the duels that it plays on the device.
struct TutorialEvent : BasicEvent {
    static constexpr EventType<> PLAY_ANONYMOUS{"playAnonymous"};
    /// A step's index, 0 for the current step; or, when the flag is set, a lesson's step id.
    static constexpr EventType<int, bool> DISPLAY_TUTORIAL{"displayTutorial"};
    static constexpr EventType<> NEXT_TUTORIAL{"nextTutorial"};
    static constexpr EventType<> STEP_FINISHED{"stepFinished"};
    static constexpr EventType<Ref<FTUStep>, Ref<MyUserVo>> PLAY_TUTORIAL{"playTutorial"};
    /// The save value, and whether to save even if it is no progress.
    static constexpr EventType<std::string, bool> SAVE_POINT{"savePointFTU"};
    static constexpr EventType<> POINT_SAVED{"pointFTUSave"};
    static constexpr EventType<> HIDE_PLAY_BTN{"hidePlayBtn"};
    static constexpr EventType<> SHOW_PLAY_BTN{"showPlayBtn"};
    static constexpr EventType<> ADD_STARTER{"addStarter"};
    static constexpr EventType<> HAS_STARTER{"hasStarter"};

    /// The step's code block.
    static constexpr EventType<Xml> INIT_FTU_GAME{"initFtuGame"};
    static constexpr EventType<Xml> NEXT_FTU_GAME{"nextFtuGame"};
    static constexpr EventType<CardPlacement> PLACE_CARD_FTU{"placeCardFTU"};
    /// The board's mode: 0 guided, 1 free.
    static constexpr EventType<int> GAME_FTU{"gameFTU"};
    /// The player.
    static constexpr EventType<int> DESACTIVE_CARDS{"desactiveCards"};
    /// The card id and the player.
    static constexpr EventType<int, int> ACTIVE_CARD{"activeCard"};
    static constexpr EventType<> DESACTIVE_BOXES{"desactiveBoxes"};
    /// The cell.
    static constexpr EventType<int> ACTIVE_BOX{"activeBox"};

    static void map(CommandMap& commandMap);
};

} // namespace game
