// A text with the stretches of it that are bold or have a colour of their own.
#pragma once

#include "platform/display/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StyledText {
    struct Span {
        /// Byte offsets into `text`.
        std::size_t begin = 0;
        std::size_t end = 0;
        bool bold = false;
        std::optional<Color> color;

        bool operator==(const Span&) const = default;
    };

    /// Valid UTF-8, with "\n" between lines.
    std::string text;
    std::vector<Span> spans;

    /// Takes every character as it stands.
    static StyledText plain(std::string_view text);

    /// Honours `b`, `br`, the colour of `font`, and entities. Other tags are dropped, and nothing is ever loaded.
    static StyledText fromHtml(std::string_view html);
};

} // namespace platform
