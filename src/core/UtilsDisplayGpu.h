// Tearing down display trees, finding nodes in them and capturing them.
#pragma once

#include "core/Prelude.h"
#include "platform/display/Container.h"

namespace core {

/// Whatever can be torn down. Every shared object can: it releases what it owns in `tearDown()`.
using IDestroy = Object;

class UtilsDisplayGpu {
public:
    /// Destroys a node with its subtree, a widget, a texture or any other object, and ends its tweens. Null is ignored.
    /// Without `dispose`, plain nodes are only taken apart and can be used again. An image's texture is left alone.
    static void destroyGpuUI(AnyObject ui, bool dispose = true);
    /// Last child first.
    static void destroyGpuChildren(AnyNode dpo, bool dispose = true);

    /// Follows a path of names such as "panel.title". A failed look-up throws `std::runtime_error`, or gives null.
    static Ref<Node> resolveUI(AnyNode container, std::string_view label, bool throwException = true);

    /// The node of that name at any depth, the shallowest first; a dotted path looks for each name below the last.
    /// Null when there is none, or when it is no `T`.
    template <class T = Node>
    static Ref<T> findChild(AnyNode root, std::string_view path) {
        return as<T>(findByPath(root.pointer, path));
    }

    /// The same for a node that must be there: its absence throws `std::runtime_error`.
    template <class T = Node>
    static Ref<T> requireChild(AnyNode root, std::string_view path) {
        Ref<T> found = findChild<T>(root, path);
        if (!found)
            throwMissingChild(root.pointer, path, typeid(T));
        return found;
    }

    /// The whole of a node as it looks in its parent, in a new texture of its size; null for null.
    static Ref<RenderTexture> copyAsTexture(AnyNode display);

    /// Lowers the font size, and fits the box to the text, until the field is within the limits; -1 is its present
    /// size.
    static void adaptFontSize(TextField& txt, double maxWidth = -1, double maxHeight = -1);

    /// An untouchable rectangle to mark an area with. A colour outside 0 to 0xFFFFFF is replaced by a random one.
    static Ref<Quad> getShape(double x, double y, double width, double height, double alpha = 1, int color = -1);

private:
    static Ref<Node> findByPath(Node* root, std::string_view path);
    [[noreturn]] static void throwMissingChild(const Node* root, std::string_view path, const std::type_info& type);
};

/// Tells the log and the on-screen console that a text could not be made to fit.
void warnOfVanishedFont();

} // namespace core
