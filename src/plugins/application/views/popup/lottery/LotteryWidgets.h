// The small parts of the lottery machine: its lever, the banner of a lost draw and the token counter.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/UILabel.h"

namespace game {

/// The lever: a knob on an arm that folds down as it is pulled, and springs back.
class UILotteryLevier : public BasicStUI {
public:
    explicit UILotteryLevier(Ref<Node> dpo);

    void play();

protected:
    void _buildUI() override;

private:
    void release();

    Ref<Node> _knob;
    Ref<Node> _arm;
    double _knobY = 0;
    double _knobScale = 1;
    double _armScale = 1;
};

/// The banner of a lost draw, which falls into place and then away.
class UILotteryPerdu : public UILabel {
public:
    UILotteryPerdu(Ref<Node> dpo, std::string text);

    BasicStUI& show() override;
    BasicStUI& hide() override;

protected:
    void _buildUI() override;

private:
    void onShown();
    void fallAway();
    void onGone();

    double _restY = 0;
};

class UILotteryToken : public UILabel {
public:
    explicit UILotteryToken(Ref<Node> dpo) : UILabel(std::move(dpo), "0") {}

    void update(int count) { setLabel(std::to_string(count)); }
};

} // namespace game
