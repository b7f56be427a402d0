/*
 * Makes the node for one layout item. UIDisplayItems hands out the maker for a type, the caller
 * fills in its item, assets and factors, and getItem reads them. Each maker creates its own kind
 * of node and ends with withCommonProperties, which sets what all items share. Sizes and positions
 * go through length, so they follow the two factors, whereas scale, alpha and rotation are taken
 * without them.
 */
#include "utils/builder/UIItems.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <stdexcept>

namespace utils {

double BasicUIItem::length(const Xml& item, std::string_view attribute) const {
    return item.numberAttribute(attribute) / textureFactor / scaleFactor;
}

Ref<Image> BasicUIItem::imageOf(const Xml& item) const {
    const std::string textureName = item.attribute("texture");
    const Ref<Texture> texture = assets->findTexture(textureName);
    if (!texture)
        throw std::runtime_error("A layout names the texture \"" + textureName + "\", which is not loaded.");
    return make<Image>(texture);
}

Ref<Node> BasicUIItem::withCommonProperties(Ref<Node> node, const Xml& item) const {
    node->setName(item.attribute("name"));
    node->setPosition(length(item, "x"), length(item, "y"));
    node->setScale(item.numberAttribute("scaleX"), item.numberAttribute("scaleY"));
    node->setAlpha(item.numberAttribute("alpha"));
    // The layout gives degrees, the node takes radians.
    node->setRotation(radians(item.numberAttribute("rotation")));
    return node;
}

Ref<Node> ImageItem::getItem() const {
    return withCommonProperties(imageOf(itemXML), itemXML);
}

Ref<Node> TextFieldItem::getItem() const {
    const auto field = make<TextField>(length(itemXML, "width"), length(itemXML, "height"));
    field->setFormat({.font = itemXML.attribute("font"),
                      .size = length(itemXML, "size"),
                      .color = static_cast<Color>(itemXML.intAttribute("color")),
                      .bold = itemXML.boolAttribute("bold"),
                      .align = parseHAlign(itemXML.attribute("align"))});
    field->setVAlign(VAlign::Top);
    field->setAutoScale(true);
    return withCommonProperties(field, itemXML);
}

// The sprite is returned empty; its nested items are not read here but left to the builder.
Ref<Node> SpriteItem::getItem() const {
    return withCommonProperties(make<Sprite>(), itemXML);
}

Ref<Node> QuadBatchItem::getItem() const {
    const auto batch = make<QuadBatch>();
    // The nested items are all made as images, whatever type they state. Each has its place and
    // look set before it is added, in file order, and one with a missing texture fails the whole
    // batch.
    for (const Xml& quad : itemXML.children("item"))
        batch->add(withCommonProperties(imageOf(quad), quad));
    return withCommonProperties(batch, itemXML);
}

AbstractUIItem* UIDisplayItems::getItemClass(std::string_view name) {
    // Made on the first call and kept until the program ends, so callers get a pointer they must
    // not delete. The next item of the same type overwrites the maker's fields, so getItem has to
    // be called before the maker is filled again. The keys view string literals, which outlive the
    // map.
    static const std::map<std::string_view, Ref<AbstractUIItem>> makers{
        {"Image", std::make_shared<ImageItem>()},
        {"TextField", std::make_shared<TextFieldItem>()},
        {"Sprite", std::make_shared<SpriteItem>()},
        {"QuadBatch", std::make_shared<QuadBatchItem>()},
    };
    const auto found = makers.find(name);
    return found == makers.end() ? nullptr : found->second.get();
}

} // namespace utils
