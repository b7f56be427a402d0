#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/BossVO.h"
#include "rules/Campaign.h"

namespace game {

/// Turns a boss id into its texts, cards and pictures. Nothing is cached: every answer belongs to the caller.
/// A composed boss needs the atlases that `BossEvent::LOAD_BOSS_ATF` builds. An unknown id gives empty answers.
class ModelBoss : public Actor {
public:
    /// The documents "boss" and "bossDisplays".
    void setDocuments(const Xml& bossInfosXML, const Xml& bossDisplayXML);

    Ref<BossVO> getBossInfos(int bossId, bool withDisplay, bool withPortrait = false) const;
    /// A composed boss is named after its gender and hangs by its top left corner; a major boss is named
    /// `BossDrawing::MAJOR` and hangs by the middle of its top edge.
    Ref<Container> getBossDisplay(int bossId) const;
    Ref<Texture> getBossPortrait(int bossId) const;
    BossRewardVO getBossReward(int bossId) const;

private:
    const Boss& dataOf(int bossId) const;
    Xml lookOf(int bossId) const;
    Ref<Card> catalogueCard(int cid) const;
    Cards cardsOf(const Boss& boss) const;

    Campaign _campaign;
    Xml _bossDisplayXML;
};

} // namespace game
