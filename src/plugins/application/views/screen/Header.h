#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/InBoxRequest.h"
#include "plugins/application/model/vo/ParametersVO.h"
#include "utils/views/StNavigationView.h"

#include <array>

namespace platform {
class Image;
}

namespace utils {
class BtnNavigation;
class BtnWhiskora;
} // namespace utils

namespace game {

class InboxPopup;
class UICredits;
class UIPlayerHud;

/// The bar across the top of the main screens: the player's flag and currencies, the navigation, settings and mail.
/// Besides its own named callbacks it raises the change of view, and passes on those of the settings popup.
class Header : public StNavigationView {
public:
    static constexpr const char* ID = "Header";

    static constexpr EventType<> SHOW_COMPLETE{"EventApplication.showHeaderComplete"};
    static constexpr EventType<> HIDE_COMPLETE{"EventApplication.hideHeaderComplete"};
    static constexpr EventType<> GET_PARAMETERS{"ParametersEvent.getParameters"};
    static constexpr EventType<> OPEN_INBOX{"WhiskoraUserEvent.updateInbox"};

    /// False while the settings popup is open.
    static inline bool CAN_OPEN_PARAMS = true;

    Header();

    BasicStView& show() override;
    /// Does nothing before the first show has completed.
    BasicStView& hide() override;

    /// Selects the button of that screen, and decides whether the mail may show.
    void changeView(const std::string& screen);
    /// Null for a screen without a button.
    Ref<BtnNavigation> getBtnByView(std::string_view screen) const;

    // A button is named by one of `NavButtons`.
    Ref<BtnNavigation> getBtn(std::string_view name) const;
    void activeBtn(const std::string& name);
    void desactiveBtn(const std::string& name);
    void activeAllBtn();
    /// Takes back a button that the tutorial had lifted into its own layer.
    void replaceBtnNavigation(std::string_view name);

    /// Without a record the two counts are shown instead, unless one is -1.
    void showUser(const Ref<MyUserVo>& user, int credit1 = -1, int credit2 = -1);
    bool hasUser() const { return _hasUser; }
    /// Shows the player's picture on the flag, once there is a flag.
    void showUserPicture();
    void showParameters(const ParametersVO& parameters);
    void updateInbox(int count);
    /// Opens the inbox, unless it is open.
    void updatePopupInbox(const InBoxRequests& requests);

    std::string currentView;
    /// Cleared by a tap on a navigation button, until the next screen has shown.
    bool canNav = true;

protected:
    void _buildView() override;
    void showComplete() override;
    void hideComplete() override;

private:
    Ref<BtnWhiskora> addIconButton(const char* name, const char* picture, Callback<> action);
    void addNavigationButtons();
    double navigationX(std::size_t index) const;
    void slideInControls();
    void drawCredits(const Ref<MyUserVo>& user, int credit1, int credit2);
    void onFlagLanded(const Ref<MyUserVo>& user, int credit1, int credit2);
    void drawMailCount();

    void onNavigate(BtnNavigation& button);
    void onSettings();

    Ref<Image> _bar;
    /// Left to right.
    std::array<Ref<BtnNavigation>, 4> _buttons;
    Ref<BtnWhiskora> _btnConfig;
    Ref<BtnWhiskora> _btnMail;
    Ref<Image> _mailCount;
    Ref<UICredits> _credits;
    Ref<UIPlayerHud> _flag;
    Weak<InboxPopup> _inboxPopup;
    int _inboxCount = 0;
    bool _mayShowMail = false;
    bool _hasUser = false;
    bool _isSlidingIn = false;
    bool _isShown = false;
};

} // namespace game
