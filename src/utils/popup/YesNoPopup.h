// A one-line question with two buttons. Neither closes the popup: their callbacks do.
#pragma once

#include "utils/popup/BasicPopup.h"

namespace utils {

class YesNoPopup : public BasicPopup {
public:
    /// `dpo` may be null. A value for a callback is bound to it: `callback(&Labo::cancelSwap, card)`.
    YesNoPopup(Ref<Container> owner, Ref<Container> dpo, std::string aMessage, std::string btnYesLabel,
               std::string btnNoLabel, Callback<> callbackYes, Callback<> callbackNo);

protected:
    void _buildUI() override;

private:
    struct Answer {
        std::string label;
        Callback<> action;
    };
    struct Look;

    void addAnswer(const Answer& answer, const Look& look, Point popupSize);

    std::string _message;
    Answer _yes;
    Answer _no;
};

} // namespace utils
