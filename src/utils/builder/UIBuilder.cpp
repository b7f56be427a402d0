/*
 * Turns a layout entry into a tree of nodes and keeps an index of them by name. build walks the
 * entry's items depth first: makeItem has the maker for the type produce a node, which is indexed,
 * added to its owner and, if it is a container, filled with its own items. The index is flat, so
 * getChild finds a node at whatever depth it was built. The container is held weakly, while the
 * index holds the nodes until empty() or tearDown lets them go.
 */
#include "utils/builder/UIBuilder.h"

#include "core/GpuAssets.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/ScaleFactor.h"
#include "platform/text/TextField.h"
#include "platform/time/WallClock.h"
#include "utils/builder/UIItems.h"

#include "platform/ProcessState.h"
#include <fmt/format.h>
#include <stdexcept>

namespace utils {

Xml UIBuilder::findEntry(std::string_view name) {
    const Xml entry = UI_LIST.childWith("uiBuilder", "name", name);
    if (!entry)
        throw std::runtime_error("No layout is named \"" + std::string(name) + "\".");
    return entry;
}

Ref<UIBuilder> UIBuilder::buildEntry(const Ref<Container>& container, std::string_view name) {
    const auto builder = make<UIBuilder>(container, findEntry(name), GpuAssets::assetManager());
    builder->build();
    return builder;
}

UIBuilder::UIBuilder(const Ref<Container>& container, Xml xml, Ref<AssetManager> assets) : _assets(std::move(assets)) {
    uiContainer = container;
    buildXML = std::move(xml);
}

// If an item throws, the items before it are already in the container and in the index.
void UIBuilder::build() {
    const Ref<Container> container = uiContainer.lock();
    if (!container || !buildXML || !_assets)
        return;
    const auto start = WallClock::nowMs();
    // Clears only the index. Destroying the nodes of an earlier build is left to empty().
    children.clear();
    // The container loses its own name here; a caller that needs it must put it back, as
    // BtnBuilder does.
    container->setName(buildXML.attribute("name"));
    buildItems(buildXML, *container);
    // A shallow figure: the builder and its index entries, without the nodes or the map's own
    // overhead.
    const std::size_t bytes = sizeof(*this) + children.size() * sizeof(*children.begin());
    Log::d(fmt::format("UIBuilder build finished Time => {} ms ---- taille du builder => {} octets.",
                       WallClock::nowMs() - start, bytes),
           this);
}

Ref<TextField> UIBuilder::getTextField(std::string_view name) const {
    return getChild<TextField>(name);
}

void UIBuilder::empty() {
    // The index is moved out first, so it is already empty while the nodes are being destroyed,
    // and a lookup made meanwhile finds none of them.
    for (const auto& [name, node] : std::exchange(children, {}))
        node->destroy();
}

void UIBuilder::tearDown() {
    empty();
    AbstractUIBuilder::tearDown();
}

void UIBuilder::buildItems(const Xml& element, Container& owner) {
    for (const Xml& item : element.children("item")) {
        const Ref<Node> node = makeItem(item, owner.stage());
        children[node->name()] = node;
        // The node joins its owner before its own items are built, so owner.stage() is next asked
        // of a node already in the tree. Items are added in file order.
        owner.addChild(node);
        if (const auto sprite = as<Container>(node))
            buildItems(item, *sprite);
    }
}

Ref<Node> UIBuilder::makeItem(const Xml& item, const Stage* stage) const {
    AbstractUIItem* const maker = UIDisplayItems::getItemClass(item.attribute("type"));
    if (!maker)
        throw std::runtime_error("A layout has an item of the unknown type \"" + item.attribute("type") + "\".");
    // The maker is shared by all items of its type, so each of its fields must be set anew before
    // getItem. Nested items can't disturb it, as they are built only after this item's node has
    // been returned.
    maker->itemXML = item;
    maker->assets = _assets;
    maker->scaleFactor = ScaleFactor::findScaleFactor(stage);
    maker->textureFactor = ScaleFactor::findTextureFactor(stage);
    return maker->getItem();
}

// The map's std::less<> compares names with a string_view directly, so no string is made for the
// lookup.
Ref<Node> UIBuilder::builtNode(std::string_view name) const {
    const auto found = children.find(name);
    return found == children.end() ? nullptr : found->second;
}

namespace {

// Exists for its initializer: the comma runs keep on the layout root during static initialization,
// then yields true.
const bool kept = (platform::ProcessState::keep(UIBuilder::UI_LIST), true);

} // namespace

} // namespace utils
