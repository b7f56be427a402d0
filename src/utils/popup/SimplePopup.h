// A one-line message, perhaps with a button.
#pragma once

#include "utils/popup/BasicPopup.h"

namespace utils {

class BtnWhiskora;

class SimplePopup : public BasicPopup {
public:
    /// `dpo` may be null. The popup takes the button over.
    SimplePopup(Ref<Container> owner, Ref<Container> dpo, std::string aMessage, Ref<BtnWhiskora> aBtn = nullptr);

protected:
    void _buildUI() override;

private:
    std::string _message;
    Ref<BtnWhiskora> _btn;
};

} // namespace utils
