/*
 * Destroys display trees, looks nodes up by name, and captures or fits what they show. Destruction
 * is recursive: destroyGpuUI and destroyGpuChildren call each other, and without dispose the
 * helper takeApart stands between them. There are two kinds of look-up: resolveUI asks each
 * container in turn for the next name, while findByPath searches the whole subtree for it. No
 * state is kept here between calls.
 */
#include "core/UtilsDisplayGpu.h"

#include "core/SpriteRemovable.h"
#include "fw/tools/data/Stringifier.h"
#include "fw/tools/loggers/ConsoleLog.h"
#include "fw/tools/loggers/Log.h"
#include "platform/data/Strings.h"
#include "platform/display/Quad.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/text/TextField.h"
#include "platform/time/Clocks.h"
#include "platform/time/Random.h"

#include <deque>

namespace core {
namespace {

// Added to the measured letters in both directions. Under a limit of 100, letters 95 wide make a
// box of 100 and fit, while 96 make 101 and cost another step down.
constexpr double TEXT_BOX_MARGIN = 5;

/// Empties a node and takes it off its parent, but leaves it usable.
void takeApart(Node& node) {
    UtilsDisplayGpu::destroyGpuChildren(node, false);
    if (auto* const batch = dynamic_cast<QuadBatch*>(&node))
        batch->reset();
    displayClock().removeTweens(node);
    node.removeFromParent();
}

Node* shallowestNamed(Node* root, std::string_view name) {
    for (std::deque<Node*> open{root}; !open.empty(); open.pop_front()) {
        const auto* const container = dynamic_cast<Container*>(open.front());
        if (!container)
            continue;
        // Children are compared before they are queued, so a whole level is checked before the
        // next one and the earliest sibling wins. The root's own name is not compared, and a null
        // root simply ends the search with null.
        for (const Ref<Node>& child : container->children()) {
            if (child->name() == name)
                return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

std::string textFormOf(const Node* node) {
    return node ? Stringifier::process(*node) : "null";
}

} // namespace

void UtilsDisplayGpu::destroyGpuUI(AnyObject ui, bool dispose) {
    const Ref<Object> object = refOf(ui.pointer);
    if (!object)
        return;
    // Even without dispose, a SpriteRemovable or an object that is no node is destroyed outright.
    // Since takeApart passes the flag on, this also holds for such sprites deep inside a plain
    // subtree.
    if (const auto node = as<Node>(object); node && !dispose && !as<SpriteRemovable>(node))
        takeApart(*node);
    else
        object->destroy();
}

void UtilsDisplayGpu::destroyGpuChildren(AnyNode dpo, bool dispose) {
    const auto* const container = dynamic_cast<Container*>(dpo.pointer);
    if (!container)
        return;
    // Works on a copy of the list, because children leave their parent during the loop.
    for (auto children = container->children(); !children.empty(); children.pop_back())
        destroyGpuUI(children.back(), dispose);
}

Ref<Node> UtilsDisplayGpu::resolveUI(AnyNode container, std::string_view label, bool throwException) {
    Ref<Node> current = refOf(container.pointer);
    for (const std::string& name : split(label, ".")) {
        const auto parent = as<Container>(current);
        current = parent ? parent->childByName(name) : nullptr;
    }
    if (!current && throwException)
        throw std::runtime_error(".resolveUI(" + std::string(label) + ") failed on " + textFormOf(container.pointer));
    return current;
}

Ref<Node> UtilsDisplayGpu::findByPath(Node* root, std::string_view path) {
    // Each name narrows the search without going back: for "panel.title", if the shallowest panel
    // holds no title, a deeper panel that has one is not tried. A failed step stays null through
    // the remaining names.
    for (const std::string& name : split(path, "."))
        root = shallowestNamed(root, name);
    return refOf(root);
}

void UtilsDisplayGpu::throwMissingChild(const Node* root, std::string_view path, const std::type_info& type) {
    throw std::runtime_error("No " + qualifiedClassName(type) + " named \"" + std::string(path) + "\" in \"" +
                             (root ? root->name() : "") + "\" (" + textFormOf(root) + ")");
}

Ref<RenderTexture> UtilsDisplayGpu::copyAsTexture(AnyNode display) {
    if (!display.pointer)
        return nullptr;
    const Rect bounds = display.pointer->bounds();
    const auto texture = make<RenderTexture>(bounds.width, bounds.height);
    // Shifts the drawing to the texture's origin: a node whose bounds start at (30, 40) is moved
    // by (-30, -40).
    texture->draw(display, display.pointer->transform().then(Matrix::translation(-bounds.x, -bounds.y)));
    return texture;
}

void UtilsDisplayGpu::adaptFontSize(TextField& txt, double maxWidth, double maxHeight) {
    // The limits are fixed before the loop, which changes the very size that -1 refers to.
    const double widthLimit = maxWidth == -1 ? txt.width() : maxWidth;
    const double heightLimit = maxHeight == -1 ? txt.height() : maxHeight;
    while ((txt.width() > widthLimit || txt.height() > heightLimit) && txt.fontSize() > 0) {
        txt.setFontSize(std::max(0.0, txt.fontSize() - 1));
        const Rect letters = txt.textBounds();
        txt.setSize(letters.width + TEXT_BOX_MARGIN, letters.height + TEXT_BOX_MARGIN);
    }
    if (txt.fontSize() <= 0)
        warnOfVanishedFont();
}

Ref<Quad> UtilsDisplayGpu::getShape(double x, double y, double width, double height, double alpha, int color) {
    const bool isColor = color >= 0 && static_cast<Color>(color) <= WHITE;
    const auto shape = make<Quad>(width, height, static_cast<Color>(isColor ? color : Random::shared().below(WHITE)));
    shape->setTouchable(false);
    shape->setAlpha(alpha);
    shape->setPosition(x, y);
    return shape;
}

void warnOfVanishedFont() {
    constexpr const char* WARNING = "Attention font size à 0";
    Log::d(WARNING);
    fw::log(WARNING);
}

} // namespace core
