#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace utils {
class UIBuilder;
class BasicButton;
} // namespace utils

namespace game {

/// One card of the card popup: its name, level, back, rat and values, and an Infos button. The machine takes the
/// rat's place while a step is brewing.
class UILaboCard : public BasicStUI {
public:
    static constexpr const char* LAYOUT = "uiLaboCard";
    static constexpr const char* ROLE_CARD = "Card";
    static constexpr const char* ROLE_UPGRADE = "Upgrade";
    static constexpr const char* ROLE_EVOLUTION = "Evolution";

    /// `baseCard` is the player's card, whose level is counted.
    UILaboCard(Ref<Container> container, Ref<Card> card, Ref<Card> baseCard, std::string role, Callback<> onInfos = {});

    void refresh(Ref<Card> card, Ref<Card> baseCard, std::string role);
    void setInfosCallback(Callback<> onInfos);
    void showMachine();
    void showRat();
    void enableInfos();
    void disableInfos();

protected:
    void _buildUI() override;

private:
    void fill();
    void fitRat();
    double boxSize() const;

    Ref<Card> _card;
    Ref<Card> _baseCard;
    std::string _role;
    Callback<> _onInfos;
    Ref<UIBuilder> _builder;
    Ref<Image> _back;
    Ref<Image> _picture;
    Ref<Image> _rarity;
    Ref<BasicButton> _infos;
};

} // namespace game
