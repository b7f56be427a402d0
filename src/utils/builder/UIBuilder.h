// Builds one entry of the layout file into a container, and finds the built nodes by name. A fault of the file (an
// unknown entry, item type or texture) throws `std::runtime_error`. Texts too long for their field are drawn smaller.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Xml.h"
#include "platform/display/Container.h"

#include <map>

namespace utils {

class IUIBuilder : public Object {
public:
    virtual void build() = 0;
};

class AbstractUIBuilder : public IUIBuilder {
public:
    Xml buildXML;
    Weak<Container> uiContainer;
    /// Of two nodes with one name, the one built later.
    std::map<std::string, Ref<Node>, std::less<>> children;
};

class UIBuilder : public AbstractUIBuilder {
public:
    /// The root of the layout file; the game sets it at start-up.
    static inline Xml UI_LIST;

    static Xml findEntry(std::string_view name);
    /// Builds the entry of that name from the textures of the registry. The container takes the entry's name.
    static Ref<UIBuilder> buildEntry(const Ref<Container>& container, std::string_view name);

    explicit UIBuilder(const Ref<Container>& container = nullptr, Xml xml = {}, Ref<AssetManager> assets = nullptr);

    /// Does nothing without a container, an entry or textures.
    void build() override;

    /// Null when nothing was built under that name, or when it is no `T`.
    template <class T = Node>
    Ref<T> getChild(std::string_view name) const {
        return as<T>(builtNode(name));
    }
    Ref<TextField> getTextField(std::string_view name) const;

    /// Destroys the built nodes; the container stays.
    void empty();
    void dispose() { destroy(); }

protected:
    void tearDown() override;

private:
    void buildItems(const Xml& element, Container& owner);
    Ref<Node> makeItem(const Xml& item, const Stage* stage) const;
    Ref<Node> builtNode(std::string_view name) const;

    Ref<AssetManager> _assets;
};

} // namespace utils
