/*
 * Wraps one display node and forwards calls to it, turning misuse into exceptions that name the
 * operation. Calls that cannot do without the node reach it through node(), and the two that add a
 * child go through containerFor(), which also checks the child and the kind of the content. The
 * typed views and the clip rectangle are lenient instead: they give nothing, or do nothing, when
 * the content is of another kind. Tearing down destroys the wrapped node as well.
 */
#include "core/UIBasicGpu.h"

#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <stdexcept>

namespace core {
namespace {

constexpr const char* NO_CHILD = "L'argument child de type DisplayObject ne peut être null.";
constexpr const char* NO_CONTAINER = "L'argument content doit être un DisplayObjectContainer.";

[[noreturn]] void refuse(std::string_view operation, const char* reason) {
    throw std::logic_error("UIBasicGpu :: " + std::string(operation) + " - " + reason);
}

} // namespace

UIBasicGpu::UIBasicGpu(Ref<Node> dpo) : _content(std::move(dpo)) {
    if (!_content)
        refuse("constructor", "L'argument de type DisplayObject ne peut être null.");
    // A snapshot that later moves and scalings leave alone. Only the horizontal scale is taken, so
    // a content scaled 2 by 3 is remembered as 2.
    defaultScale = _content->scaleX();
    defaultPosition = _content->position();
}

Ref<TextField> UIBasicGpu::contentAsTextfield() const {
    return as<TextField>(_content);
}

Ref<Sprite> UIBasicGpu::contentAsSprite() const {
    return as<Sprite>(_content);
}

Ref<Image> UIBasicGpu::contentAsImage() const {
    return as<Image>(_content);
}

Ref<Quad> UIBasicGpu::contentAsQuad() const {
    return as<Quad>(_content);
}

Ref<QuadBatch> UIBasicGpu::contentAsQuadBatch() const {
    return as<QuadBatch>(_content);
}

Ref<Container> UIBasicGpu::contentAsContainer() const {
    return as<Container>(_content);
}

std::optional<Rect> UIBasicGpu::clipRect() const {
    const auto sprite = contentAsSprite();
    return sprite ? sprite->clipRect() : std::nullopt;
}

void UIBasicGpu::setClipRect(const std::optional<Rect>& rect) {
    if (const auto sprite = contentAsSprite())
        sprite->setClipRect(rect);
}

void UIBasicGpu::show() {
    node("show").setVisible(true);
}

void UIBasicGpu::hide() {
    node("hide").setVisible(false);
}

bool UIBasicGpu::canResolveUI(std::string_view label) const {
    return resolveUI(label) != nullptr;
}

Ref<Node> UIBasicGpu::resolveUI(std::string_view label, bool tryToResolve) const {
    return UtilsDisplayGpu::resolveUI(_content, label, tryToResolve);
}

Ref<Node> UIBasicGpu::addChild(Ref<Node> child) {
    return containerFor(child, "addChild").addChild(child);
}

Ref<Node> UIBasicGpu::addChildAt(Ref<Node> child, int index) {
    containerFor(child, "addChildAt").addChildAt(child, index);
    return child;
}

Ref<Node> UIBasicGpu::removeChild(Ref<Node> child) {
    auto* const container = dynamic_cast<Container*>(&node("removeChild"));
    // A missing content has already thrown inside node(). When the child is null and the content
    // is no container either, the child is the one reported.
    if (!child || !container)
        refuse("removeChild", child ? NO_CONTAINER : NO_CHILD);
    container->removeChild(child);
    return child;
}

void UIBasicGpu::destroyChildrens() {
    UtilsDisplayGpu::destroyGpuChildren(_content);
}

void UIBasicGpu::raise(const EventType<EventBasicGpu>& type, Value data) {
    dispatch(type, {std::string(type.name), refOf(this), std::move(data)});
}

void UIBasicGpu::tearDown() {
    // Listeners are dropped before the content is destroyed, and the base class is torn down last.
    // From then on a call such as setX throws, with "content" as the operation because the inline
    // accessors pass no name of their own.
    removeListeners();
    destroyAndReset(_content);
    BaseDispatcher::tearDown();
}

Node& UIBasicGpu::node(std::string_view operation) const {
    if (!_content)
        refuse(operation, "DisplayObject ne peut être null.");
    return *_content;
}

Container& UIBasicGpu::containerFor(const Ref<Node>& child, const std::string& operation) const {
    if (!child)
        refuse(operation, NO_CHILD);
    auto* const container = dynamic_cast<Container*>(&node(operation));
    if (!container)
        refuse(" " + operation, NO_CONTAINER);
    return *container;
}

} // namespace core
