#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"
#include "utils/popup/Popup.h"

namespace game {

class UIStar;

/// Celebrates a new rank level with its stamp and swinging stars, and offers to post it.
class RankUpPopup : public Popup {
public:
    static constexpr const char* ID = "rankUpPopup";
    static constexpr EventType<WhiskoraShareVO> SHARE{"RankUpPopup.SHARE"};

    RankUpPopup(Ref<Container> owner, Ref<Container> dpo, int newRank);

    void closePopup() { close(); }
    BasicStUI& show() override;

    int newRank() const { return _newRank; }
    /// The post that the share button sends.
    WhiskoraShareVO sharePost() const;

protected:
    void _buildUI() override;

private:
    void drawContent();
    void addStars();
    void swing(const Ref<UIStar>& star, int swingsLeft, double towards, double back);
    void share();

    int _newRank;
    Ref<WhiskoraBtn> _btnShare;
    Ref<QuadBatch> _content;
    std::vector<Ref<UIStar>> _stars;
};

} // namespace game
