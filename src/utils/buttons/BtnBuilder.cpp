/*
 * Builds a stock layout into the given container, then hands the node named like the layout to the
 * labelled button as its ui. This happens while the base class's arguments are evaluated, so the
 * node exists before the button does.
 */
#include "utils/buttons/BtnBuilder.h"

#include "utils/builder/UIBuilder.h"

namespace utils {
namespace {

Ref<Node> buildInto(const Ref<Container>& container, const std::string& type) {
    // Building gives the container the entry's name, so its own is saved here and put back
    // afterwards.
    const std::string containerName = container->name();
    const Ref<Node> button = UIBuilder::buildEntry(container, type)->getChild(type);
    container->setName(containerName);
    return button;
}

} // namespace

BtnBuilder::BtnBuilder(const Ref<Container>& dpo, std::string label, Callback<> onTouchFct, const std::string& type)
    : WhiskoraBtn(buildInto(dpo, type), std::move(label), std::move(onTouchFct)) {}

} // namespace utils
