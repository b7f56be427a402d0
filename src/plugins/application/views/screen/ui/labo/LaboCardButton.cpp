/*
 * Hands the id it was built with to the grid's callback when a touch on the card ends.
 */
#include "plugins/application/views/screen/ui/labo/LaboCardButton.h"

namespace game {

LaboCardButton::LaboCardButton(Ref<Node> dpo, std::string uid, Callback<std::string> onRelease)
    : BasicButton(std::move(dpo)), id(std::move(uid)), _onRelease(std::move(onRelease)) {}

void LaboCardButton::_touchEnd() {
    _onRelease(id);
}

} // namespace game
