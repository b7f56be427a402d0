#pragma once

#include "plugins/application/model/vo/ParametersVO.h"
#include "utils/popup/Popup.h"

namespace game {

/// The settings: two sound switches, who is logged in, and the way out.
class ParametersPopup : public Popup {
public:
    static constexpr const char* ID = "parametersPopup";
    static constexpr EventType<ParametersVO> SET_PARAMETERS{"ParametersEvent.setParameters"};
    static constexpr EventType<> LOGOUT{"WhiskoraUserEvent.logout"};

    ParametersPopup(Ref<Container> owner, ParametersVO parameters);

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    void addSwitch(std::string_view path, bool ParametersVO::*setting);
    void toggle(bool ParametersVO::*setting);
    void logOut();

    ParametersVO _parameters;
};

} // namespace game
