// The base of popups. It is laid out by the entry of its name, which holds "btnClose" and may hold "title". The popup
// manager builds, shows and destroys it:
//
//     ShopPopup::ShopPopup(Ref<Container> owner) : Popup("shopPopup", std::move(owner)) { useAtlas("shop"); }
//     void ShopPopup::_buildUI() {
//         Popup::_buildUI();
//         setText("messageTxt", GetTrad::getString("SHOP_WELCOME"));
//         addButton("continueButton", GetTrad::getString("BUTTON_CONTINUE"), callback(&Popup::close));
//         popupReady();
//     }
#pragma once

#include "utils/builder/UIBuilder.h"
#include "utils/buttons/WhiskoraBtn.h"

namespace utils {

class Popup : public BasicStUI {
public:
    /// Without a `dpo` the popup makes its own sprite.
    Popup(const std::string& popupName, Ref<Container> owner, Ref<Container> dpo = nullptr, bool autoInit = false);

    /// Builds the popup, once the atlas named by `useAtlas` is there.
    void initialize() override;

    /// Starts the close animation, then calls `onClose`. A second call does nothing.
    virtual void close();
    void enableClose() { _canClose = true; }
    void disableClose() { _canClose = false; }

    /// May come before the build. A title on one line keeps clear of its field's ends, where its plank's nails are.
    void setTitle(std::string title);
    /// Null before the build.
    const Ref<Node>& btnClose() const { return _btnClose; }

    /// For the opener to set.
    Callback<> onClose;
    /// The layer that the popup goes into.
    Ref<Container> owner;

    /// These three are set by the manager. The popup calls the first once its display is complete. The second closes
    /// it without `onClose`.
    Callback<> popupReady;
    Callback<> onCloseForManager;
    Callback<> onDestroyForManager;

protected:
    /// For the constructor: the atlas to load before the build and to let go of at the end.
    void useAtlas(std::string atlasName) { _atlasName = std::move(atlasName); }

    /// Builds the layout. An override calls it first, and ends with `popupReady()`.
    void _buildUI() override;
    void _buildBehavior() override;
    void tearDown() override;

    /// Makes a button of the layout's child of that name or path.
    Ref<WhiskoraBtn> addButton(std::string_view path, std::string label, Callback<> action);

    virtual void onClickClose() { close(); }
    bool isClosed() const { return _isClosed; }

    Ref<UIBuilder> _uiBuilder;
    Ref<Node> _btnClose;

private:
    void build();
    void showTitle();
    void onClosePressed();
    void onCloseReleased();

    std::string _layoutName;
    std::string _atlasName;
    std::string _title;
    /// The title's font size as laid out, which a long title is set below.
    double _titleSize = 0;
    Point _btnCloseScale{1, 1};
    bool _canClose = true;
    bool _isClosed = false;
};

} // namespace utils
