// A rounded button face drawn at run time. The picture is kept under its name for the run, so a later face of the same
// name shows the first one's size and colours.
#pragma once

#include "core/Prelude.h"
#include "platform/display/Image.h"

namespace utils {

class WhiskoraBackgroundBtn : public Image {
public:
    struct Colors {
        Color top;
        Color bottom;
    };

    static constexpr Colors COLORS_PINK{0xED4692, 0xEA247E};
    static constexpr Colors COLORS_PURPLE{0x713362, 0x4F2944};
    static constexpr Colors COLORS_GREEN{0x92CF33, 0x2CC21B};
    static constexpr Colors COLORS_ORANGE{0xFF6C0B, 0xFF0914};
    static constexpr Colors COLORS_BLUE{0x528EDE, 0x1D6AD3};
    static constexpr Colors COLORS_BROWN{0xC6BFA5, 0xAFA682};
    static constexpr Colors COLORS_GREY{0xCCCCCC, 0x666666};

    /// The picture alone, as a `BtnWhiskora` takes it. Outline and shadow make it a little larger than asked.
    static Ref<Texture> textureFor(const std::string& name, double width, double height, Colors colors,
                                   Color borderColor);

    WhiskoraBackgroundBtn(const std::string& name, double width, double height, Colors colors, Color borderColor);

    /// A new picture of the face with a white text on it.
    Ref<RenderTexture> getBtn(const std::string& text, double textsize = 16);
};

} // namespace utils
