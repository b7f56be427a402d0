#pragma once

namespace game {

/// The names by which screens are asked for and report themselves ready.
struct Screens {
    static constexpr const char* MAP = "MapScreen";
    static constexpr const char* GAME = "GameScreen";
    static constexpr const char* VERSUS = "VersusScreen";
    static constexpr const char* END_GAME = "EndGameScreen";
    static constexpr const char* LABO = "LaboScreen";
    static constexpr const char* MULTIPLAYER = "MultiplayerScreen";
    static constexpr const char* SHOP = "ShopScreen";
    static constexpr const char* CONNECTION = "ConnectionScreen";
    static constexpr const char* BOSS_DIALOG = "BossDialogScreen";
};

/// The names of the header's navigation buttons.
struct NavButtons {
    static constexpr const char* MAP = "btnMap";
    static constexpr const char* MULTIPLAYER = "btnMultiplayer";
    static constexpr const char* LABO = "btnLabo";
    static constexpr const char* SHOP = "btnShop";
};

} // namespace game
