// The views of a small game, for the test of the coverage scan: a popup that a tour reaches in one language only, one
// that no tour reaches, a screen that every tour reaches, and bases and a widget that are never made or shown.
#pragma once

namespace fixture {

class BasicStView : public Sprite {};
class StNavigationView : public BasicStView {};
class MapScreen : public StNavigationView, public FTUMapTarget {};

class Popup : public BasicStUI {};
class BasicPopup : public Popup {};
class ReachedPopup final : public BasicPopup {};
class MissedPopup : public BasicPopup, public CountTickerListener {};

class UIShopItem : public SpriteRemovable {};

} // namespace fixture
