// The base of widgets. A widget wraps one node, usually a fresh sprite or a child of a layout, and builds into it. The
// display tree keeps the node and the owner keeps the widget: `_hand = own<UIHand>(addSprite(this), cards)`.
#pragma once

#include "core/Keeper.h"
#include "core/UtilsDisplayGpu.h"
#include "fw/tools/callbacks/BaseDispatcher.h"
#include "platform/display/Sprite.h"
#include "utils/ui/NamedCallbacks.h"

#include <any>

namespace utils {

class BasicStUI : public BaseDispatcher, public NamedCallbacks, public Keeper {
public:
    /// With `autoInit` the widget is built before `make` returns, and after every constructor has run.
    explicit BasicStUI(Ref<Node> dpo, bool autoInit = true);

    /// Runs `_buildUI`, then `_buildBehavior`.
    virtual void initialize();
    bool initialized() const { return _initialized; }

    virtual BasicStUI& show();
    virtual BasicStUI& hide();
    BasicStUI& move(double posX, double posY);

    /// Once the widget is destroyed these log an error, and read 0 or false.
    double x() const;
    double y() const;
    double width() const;
    double height() const;
    bool visible() const;
    void setX(double x);
    void setY(double y);
    void setVisible(bool visible);

    double scale() const { return ui->scaleX(); }
    double scaleX() const { return ui->scaleX(); }
    double scaleY() const { return ui->scaleY(); }
    void setScale(double scale) { ui->setScale(scale); }
    void setScaleX(double scale) { ui->setScaleX(scale); }
    void setScaleY(double scale) { ui->setScaleY(scale); }

    /// Each is null when the node is of another kind.
    Ref<Container> uiContainer() const { return as<Container>(ui); }
    Ref<Sprite> uiSprite() const { return as<Sprite>(ui); }

    /// The node of that name or dotted path, at any depth. Throws when there is none, or when it is no `T`.
    template <class T = Node>
    Ref<T> child(std::string_view path) const {
        return UtilsDisplayGpu::requireChild<T>(ui, path);
    }
    /// Writes into the text field of that name or path.
    void setText(std::string_view path, std::string text);

    /// A direct child, or null.
    Ref<Node> getChild(std::string_view childName) const;
    Ref<TextField> getTextField(std::string_view childName) const;

    Ref<RenderTexture> copyAsTexture() const;

    /// Null once the widget is destroyed.
    Ref<Node> ui;
    /// A label and a value that the widget carries for its owner.
    std::string name;
    std::any data;
    /// As the node was at construction.
    double defaultScale = 1;
    Point defaultPosition;

protected:
    void setUp() override;
    /// Destroys what the widget keeps, then its node.
    void tearDown() override;

    virtual void _buildUI() {}
    virtual void _buildBehavior() {}

    /// Takes a node off whatever parent it has.
    void removeChild(AnyNode node, bool dispose = true);

private:
    bool hasUi(std::string_view operation) const;
    void logMisuse(const std::string& detail) const;

    bool _autoInit;
    bool _initialized = false;
};

/// The sentence with which a widget or screen logs that one of its methods was misused.
std::string misuseMessage(const std::type_info& type, const std::string& detail);

} // namespace utils
