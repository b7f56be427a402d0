/*
 * Wraps a display node in a widget with a fixed life: the constructor notes the node's scale and
 * position, set-up builds the widget unless told to wait, and tear-down releases everything and
 * nulls `ui`. The accessors defined here check `ui` through one helper, which logs a misuse, so a
 * late call on a destroyed widget does nothing or reads 0 or false.
 */
#include "utils/ui/BasicStUI.h"

#include "fw/tools/data/Stringifier.h"
#include "fw/tools/loggers/Log.h"
#include "platform/text/TextField.h"

namespace utils {

BasicStUI::BasicStUI(Ref<Node> dpo, bool autoInit) : ui(std::move(dpo)), _autoInit(autoInit) {
    // The parameter has been moved from, so the node is read through `ui`. The scale is taken from
    // x alone, and a null node leaves the defaults of 1 and a default Point.
    if (ui) {
        defaultScale = ui->scaleX();
        defaultPosition = ui->position();
    }
}

void BasicStUI::setUp() {
    BaseDispatcher::setUp();
    if (_autoInit)
        initialize();
}

// What the widget keeps goes before the node it was built into. Nulling `ui` afterwards is what
// makes the later accessor calls fail their check.
void BasicStUI::tearDown() {
    destroyKept();
    UtilsDisplayGpu::destroyGpuUI(ui);
    ui = nullptr;
    data.reset();
    // An owner that keeps the widget would otherwise be kept by it in turn.
    delegate.clear();
    BaseDispatcher::tearDown();
}

// The flag is set first, so `initialized` already answers true inside `_buildUI`. That step may
// destroy the widget, in which case the behaviour step is skipped, as it would work on a null
// `ui`.
void BasicStUI::initialize() {
    _initialized = true;
    _buildUI();
    if (!destroyed())
        _buildBehavior();
}

BasicStUI& BasicStUI::show() {
    setVisible(true);
    return *this;
}

BasicStUI& BasicStUI::hide() {
    setVisible(false);
    return *this;
}

BasicStUI& BasicStUI::move(double posX, double posY) {
    if (hasUi("'move'"))
        ui->setPosition(posX, posY);
    return *this;
}

double BasicStUI::x() const {
    return hasUi("get 'x'") ? ui->x() : 0;
}

double BasicStUI::y() const {
    return hasUi("get 'y'") ? ui->y() : 0;
}

double BasicStUI::width() const {
    return hasUi("get 'width'") ? ui->width() : 0;
}

double BasicStUI::height() const {
    return hasUi("get 'height'") ? ui->height() : 0;
}

bool BasicStUI::visible() const {
    return hasUi("get 'visible'") && ui->visible();
}

void BasicStUI::setX(double x) {
    if (hasUi("set 'x'"))
        ui->setX(x);
}

void BasicStUI::setY(double y) {
    if (hasUi("set 'y'"))
        ui->setY(y);
}

void BasicStUI::setVisible(bool visible) {
    if (hasUi("set 'visible'"))
        ui->setVisible(visible);
}

// Unlike the lookups by `getChild`, this one throws when the path leads to no text field.
void BasicStUI::setText(std::string_view path, std::string text) {
    child<TextField>(path)->setText(std::move(text));
}

Ref<Node> BasicStUI::getChild(std::string_view childName) const {
    const Ref<Container> container = uiContainer();
    if (container && !childName.empty())
        return container->childByName(childName);
    logMisuse(container ? "'getChild' dont la paramètre name est null." : "'getChild': La variable ui est null.");
    return nullptr;
}

Ref<TextField> BasicStUI::getTextField(std::string_view childName) const {
    return as<TextField>(getChild(childName));
}

Ref<RenderTexture> BasicStUI::copyAsTexture() const {
    return UtilsDisplayGpu::copyAsTexture(ui);
}

// With `dispose` the node is destroyed; without it the node is just detached, so a caller that
// holds it can add it elsewhere.
void BasicStUI::removeChild(AnyNode node, bool dispose) {
    if (!node.pointer)
        logMisuse("'removeChild' dont le paramètre child est null.");
    else if (dispose)
        node.pointer->destroy();
    else
        node.pointer->removeFromParent();
}

bool BasicStUI::hasUi(std::string_view operation) const {
    if (!ui)
        logMisuse(std::string(operation) + ": La variable ui est null.");
    return ui != nullptr;
}

void BasicStUI::logMisuse(const std::string& detail) const {
    // `typeid` on the object itself yields the derived widget's class, so the log names that one
    // and not this base.
    Log::e(misuseMessage(typeid(*this), detail), this);
}

std::string misuseMessage(const std::type_info& type, const std::string& detail) {
    return "La classe " + qualifiedClassName(type) + " rencontre une erreur via la méthode " + detail;
}

} // namespace utils
