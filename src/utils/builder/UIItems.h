// The makers that turn one `item` of a layout into a node, one for each type of item.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Xml.h"

namespace utils {

class IUIItem {
public:
    virtual ~IUIItem() = default;
    virtual Ref<Node> getItem() const = 0;
};

/// What a maker is told before each item.
class AbstractUIItem : public IUIItem {
public:
    Xml itemXML;
    Ref<AssetManager> assets;
    double scaleFactor = 1;
    int textureFactor = 1;
};

class BasicUIItem : public AbstractUIItem {
protected:
    /// An attribute in layout units, as stage pixels.
    double length(const Xml& item, std::string_view attribute) const;
    /// Throws `std::runtime_error` for a texture that is not loaded.
    Ref<Image> imageOf(const Xml& item) const;
    /// Gives the node the item's name, place, scale, alpha and rotation, and returns it.
    Ref<Node> withCommonProperties(Ref<Node> node, const Xml& item) const;
};

class ImageItem : public BasicUIItem {
public:
    Ref<Node> getItem() const override;
};

class TextFieldItem : public BasicUIItem {
public:
    Ref<Node> getItem() const override;
};

class SpriteItem : public BasicUIItem {
public:
    Ref<Node> getItem() const override;
};

class QuadBatchItem : public BasicUIItem {
public:
    Ref<Node> getItem() const override;
};

struct UIDisplayItems {
    /// The shared maker of a type of item; null for an unknown type.
    static AbstractUIItem* getItemClass(std::string_view name);
};

} // namespace utils
