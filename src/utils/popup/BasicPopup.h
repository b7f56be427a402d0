// Popups on the shared notice, whose background is one half of a picture and its mirror image.
#pragma once

#include "utils/popup/Popup.h"

namespace utils {

class BasicPopup : public Popup {
public:
    /// Both follow `onClose`, in this order.
    static constexpr EventType<> CLOSE_FOR_MANAGER{"BasicPopup.closeForManager"};
    static constexpr EventType<> CLOSE{"BasicPopup.close"};

    explicit BasicPopup(Ref<Container> owner, Ref<Container> dpo = nullptr);

    void close() override;

    /// The texture is the right half, at `scale` times its size, or the whole is 90 % of the stage's width.
    void drawBackgroundMirror(std::string_view textureName = "Popup", double scale = 1, bool autoRender = true,
                              bool bigPopup = false);
    void drawBackground(std::string_view textureName, double scale = 1, bool autoRender = true, bool bigPopup = false);
    double getBackgroundHeight() const;

protected:
    void _buildUI() override;
    /// For a derived class to draw a close button that its layout lacks.
    virtual void drawClose(std::string_view /*textureName*/ = "PopupClose") {}
    /// Puts the background beneath everything else.
    void render();
    /// A dark message in the middle of the popup, on as many lines as it needs.
    void drawMessage(const std::string& message);

    Ref<QuadBatch> _background;
    /// A title picture that a derived class may set; it is centred over each new background.
    Ref<Image> _titleImage;

private:
    void replaceBackground(Ref<QuadBatch> background, bool autoRender);
};

/// A wide popup without a layout. It comes and goes faster, in the middle of the whole stage.
class BigPopup : public BasicPopup {
public:
    using BasicPopup::BasicPopup;

protected:
    void _buildUI() override;
};

} // namespace utils
