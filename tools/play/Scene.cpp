/*
 * Reads the display tree for scripts without changing it. What a node shows is found by testing
 * its concrete kind, while its path, opacity and visible part come from walking up through its
 * parents. Places are given in stage coordinates, so results from different nodes can be compared
 * with each other and with the screen.
 */
#include "tools/play/Scene.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <typeindex>

namespace play {

using namespace platform;

namespace {

std::string readableName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, so the buffer must go back through free. It returns
    // null on failure, and the raw name is then used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Template arguments go first, as they may contain colons: "a::Box<b::C>" becomes "a::Box" and
    // then "Box". Without any colon, rfind gives npos, and adding 1 wraps to 0, which keeps the
    // whole name.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

// Textures without a name are left out, since a script could not refer to them.
void addPicture(std::vector<Caption>& pictures, const Ref<Texture>& texture, const Rect& bounds) {
    if (texture && !texture->name().empty()) {
        pictures.push_back({texture->name(), bounds});
    }
}

} // namespace

std::vector<Node*> roots() {
    return {&Display::stage(), &Display::overlay()};
}

Rect screenRect() {
    return {0, 0, static_cast<double>(Display::size().width), static_cast<double>(Display::size().height)};
}

const std::vector<Ref<Node>>& childrenOf(const Node& node) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Ref<Node>> none;
    const auto* container = dynamic_cast<const Container*>(&node);
    return container ? container->children() : none;
}

bool isWithin(const Node& node, const Node& ancestor) {
    // Climbs until it meets the ancestor, or gives false at a node without a parent.
    return &node == &ancestor || (node.parent() && isWithin(*node.parent(), ancestor));
}

const std::string& classNameOf(const Node& node) {
    // Each class is demangled once. Entries in a map do not move when others are added, so the
    // returned references stay valid.
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        name = readableName(typeid(node));
    }
    return name;
}

std::string classNameOf(const std::type_info& type) {
    return readableName(type);
}

std::string pathOf(const Node& node) {
    const auto labelOf = [](const Node& each) { return each.name().empty() ? classNameOf(each) : each.name(); };
    std::string path = labelOf(node);
    // Stops before the topmost node, which is therefore not in the path. Unnamed plain sprites
    // above the node are skipped as they say nothing, but the node itself is always named: header,
    // an unnamed Sprite and btnShop give "header.btnShop".
    for (const Node* above = node.parent(); above && above->parent(); above = above->parent()) {
        if (const std::string label = labelOf(*above); label != "Sprite") {
            path.insert(0, label + ".");
        }
    }
    return path;
}

std::vector<Caption> textsOf(Node& node) {
    // A container answers with nothing; its children are asked for their own texts.
    if (dynamic_cast<const Container*>(&node)) {
        return {};
    }
    // Asked directly, a text field need not be rasterised.
    if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        if (field->text().empty()) {
            return {};
        }
        return {{field->text(), field->globalTransform().boundsOf(field->textBounds())}};
    }
    return captionsOf(node, node.globalTransform());
}

std::vector<Caption> picturesOf(const Node& node) {
    std::vector<Caption> pictures;
    if (const auto* image = dynamic_cast<const Image*>(&node)) {
        addPicture(pictures, image->texture(), image->stageBounds());
    } else if (const auto* batch = dynamic_cast<const QuadBatch*>(&node)) {
        const Matrix toStage = batch->globalTransform();
        // Each tile has its own entry, so a texture used by several tiles appears several times.
        for (const Tile& tile : batch->tiles()) {
            addPicture(pictures, tile.texture, toStage.boundsOf(tile.bounds()));
        }
    }
    return pictures;
}

double opacityOf(const Node& node) {
    // An alpha of 0.5 under a parent of 0.5 gives 0.25, and a zero anywhere above gives 0.
    return node.alpha() * (node.parent() ? opacityOf(*node.parent()) : 1);
}

Rect partInSight(const Node& node, const Rect& bounds) {
    Rect part = bounds.intersection(screenRect());
    // Starts at the parent, so the node's own clip rectangle is not applied. Each clip rectangle
    // is in its sprite's coordinates and must be moved to the stage before it can be intersected.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(above); sprite && sprite->clipRect()) {
            part = part.intersection(sprite->globalTransform().boundsOf(*sprite->clipRect()));
        }
    }
    return part;
}

std::string toText(const Rect& bounds) {
    // Each value is rounded separately: 9.5, 20.2, 40.4 and 12 give "10,20 40x12".
    return fmt::format("{},{} {}x{}", std::lround(bounds.x), std::lround(bounds.y), std::lround(bounds.width),
                       std::lround(bounds.height));
}

} // namespace play
