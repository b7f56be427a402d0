// How large things are drawn on this device. The game measures the display once, before it makes any widget; its
// `GpuInitializer` derives from this class, so both names reach the same values.
#pragma once

#include "core/TextureType.h"

#include <string>

namespace core {

struct DisplayScale {
    /// Sets every value below.
    static void measure(double stageWidth, double stageHeight, double fullScreenHeight);

    static bool isSD() { return textureType == TextureType::SD; }
    static bool isHD() { return textureType == TextureType::HD; }
    static bool isXHD() { return textureType == TextureType::XHD; }

    /// The folder of the textures in use; empty until measured.
    static inline std::string textureType;
    /// The stage's width over 480: for margins and horizontal lengths.
    static inline double scale = 1;
    /// The stage's height over 320: for vertical lengths.
    static inline double scaleHeight = 1;
    /// 1, 2 or 4 for SD, HD and XHD.
    static inline int scaleFactor = 1;
    /// Texture pixels per stage pixel; never below 1.
    static inline double contentScaleFactor = 1;
    /// For fonts and for pictures drawn at run time.
    static inline double coef = 1;
    /// 0.25, 0.5 or 1 for SD, HD and XHD.
    static inline double ratioXHDToCurrent = 1;
};

} // namespace core
