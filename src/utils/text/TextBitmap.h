// Draws text into bitmaps in named formats, lowering the font size until it fits. For a text as a ready node, see
// Labels.h.
#pragma once

#include "core/Prelude.h"
#include "platform/ProcessState.h"
#include "platform/display/Bitmap.h"
#include "platform/text/OutlineText.h"

#include <map>

namespace utils {

class TextBitmap {
public:
    static constexpr double NO_LIMIT = -1;

    /// The outline fonts are registered before the first call.
    static TextBitmap& getInstance();
    TextBitmap(const TextBitmap&) = delete;

    void addFormat(const std::string& name, TextFormat format);
    /// Null when there is none.
    const TextFormat* getFormat(const std::string& name) const;
    /// The name of the format with these values, made on the first request. `size` is in units of the 480 by 320
    /// layout.
    std::string getTxtFormat(const std::string& fontName, int size, Color color, HAlign align = HAlign::Left,
                             bool bold = false);

    /// `text` is HTML: pass whatever a player or the server wrote through `escape`. Several lines wrap at `maxWidth`.
    Bitmap createText(std::string_view text, bool multiLine, const std::string& formatName = "genericFormat",
                      double maxWidth = NO_LIMIT, double maxHeight = NO_LIMIT) const;
    /// The fitted text, not yet drawn.
    OutlineText getTextField(std::string_view text, bool multiLine, const std::string& formatName = "genericFormat",
                             double maxWidth = NO_LIMIT, double maxHeight = NO_LIMIT) const;

    /// The HTML that shows `text` as it stands.
    static std::string escape(std::string_view text);

private:
    friend class platform::ProcessWide<TextBitmap>;
    TextBitmap();

    std::map<std::string, TextFormat> _formats;
};

} // namespace utils
