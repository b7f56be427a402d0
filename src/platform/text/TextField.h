// A node that shows plain text in an outline font, wrapped and aligned in a box. Its width and height are the box's:
// writing them resizes the box and leaves the scale alone. Text that overflows the box is drawn all the same.
#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <string>

namespace platform {

class OutlineText;
class Texture;

/// Which sides of the box follow the text. A box that follows it horizontally does not wrap.
enum class TextAutoSize { None, Horizontal, Vertical, BothDirections };

class TextField : public Node {
public:
    /// The text is centred both ways at first.
    TextField(double width, double height, std::string text = {}, std::string fontName = "Verdana",
              double fontSize = 12, Color color = BLACK, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);

    const std::string& fontName() const { return _format.font; }
    double fontSize() const { return _format.size; }
    Color color() const { return _format.color; }
    bool bold() const { return _format.bold; }
    HAlign hAlign() const { return _format.align; }
    VAlign vAlign() const { return _vAlign; }
    TextAutoSize autoSize() const { return _autoSize; }
    bool autoScale() const { return _autoScale; }

    void setFontName(std::string name);
    void setFontSize(double size);
    void setColor(Color color);
    void setBold(bool bold);
    void setUnderline(bool underline);
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    void setAutoSize(TextAutoSize autoSize);
    /// Draws the text smaller when it does not fit the sides of the box that are fixed.
    void setAutoScale(bool autoScale);

    /// Where the letters are, in the field's own coordinates.
    Rect textBounds() const;
    /// Where their ink lies, which may reach out of the box; empty when they have none.
    Rect inkBounds() const;
    /// The font size that the letters are drawn at, below `fontSize()` once they have shrunk to fit.
    double shownFontSize() const;
    /// How many lines the text is set in, once wrapped in the box.
    int lineCount() const;

    Rect localBounds() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void tearDown() override;
    void render(Painter& painter) override;

private:
    template <class T>
    void change(T& setting, T value);

    bool followsWidth() const;
    bool followsHeight() const;
    const OutlineText& layout() const;
    void rasterise();

    std::string _text;
    TextFormat _format;
    double _boxWidth;
    double _boxHeight;
    VAlign _vAlign = VAlign::Center;
    TextAutoSize _autoSize = TextAutoSize::None;
    bool _autoScale = false;

    /// Both are made when first needed, so a run of changes costs one layout and one picture.
    mutable std::unique_ptr<OutlineText> _layout;
    Ref<Texture> _picture;
};

} // namespace platform
