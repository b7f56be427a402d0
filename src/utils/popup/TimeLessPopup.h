// A titled message with a continue button, for a player who has run out of time.
#pragma once

#include "utils/popup/Popup.h"

namespace utils {

class TimeLessPopup : public Popup {
public:
    static constexpr const char* ID = "timeLessPopup";

    /// `dpo` may be null.
    TimeLessPopup(Ref<Container> owner, Ref<Container> dpo, std::string title, std::string message);

protected:
    void _buildUI() override;

private:
    std::string _sMessage;
};

} // namespace utils
