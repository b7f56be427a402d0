/*
 * Stacks a mirrored backdrop, a title and a panel, in that order. The panel's two events go out as
 * events of the screen, so a listener deals with the screen alone.
 */
#include "plugins/application/views/screen/ConnectionScreen.h"

#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/ui/connection/UIConnection.h"
#include "utils/Toolkit.h"

#include <algorithm>

namespace game {

ConnectionScreen::ConnectionScreen() : StNavigationView(Screens::CONNECTION) {
    useNoTransitions();
    useAtlas("connexion");
}

void ConnectionScreen::enableConnectButton() {
    // The panel exists only once _buildView has run; an earlier call does nothing.
    if (_panel)
        _panel->setClickEnabled();
}

void ConnectionScreen::_buildView() {
    // The backdrop comes first so that the panel lies over it, and the title's height sets where
    // the panel starts.
    const double top = drawBackground() + 10 * DisplayScale::scaleHeight;
    _panel = own<UIConnection>(addSprite(this), top);
    _panel->addEvent(UIConnection::CONNECT, getEvent(UIConnection::CONNECT));
    _panel->addEvent(UIConnection::PLAY_WITHOUT_CONNECTION, getEvent(UIConnection::PLAY_WITHOUT_CONNECTION));
    _panel->show();
}

double ConnectionScreen::drawBackground() {
    const auto panel = addChild(make<QuadBatch>());
    const auto half = makeImage("backEndScreen");
    half->setRotation(radians(90));
    panel->add(half);
    // The same half goes in twice, the second flipped in x, so one image gives a symmetric
    // picture.
    panel->add(half, half->transform().then(Matrix::scaling(-1, 1)));
    panel->setSize(stageWidth() - 20 * DisplayScale::scale, stageHeight() - 10 * DisplayScale::scaleHeight);
    panel->setPosition(stageWidth() / 2, stageHeight() - panel->height());
    panel->setTouchable(false);

    const auto title = addImage(this, "connectHeader");
    title->setScale(std::max(stageWidth(), title->width()) / std::min(stageWidth(), title->width()));
    centerHorizontally(title, stageWidth() / 2);
    title->setTouchable(false);
    return title->height();
}

} // namespace game
