#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace game {

/// The login panel: two rows, each a text that slides in from the left and a button that slides in from the right.
class UIConnection : public BasicStUI {
public:
    static constexpr EventType<> CONNECT{"FacebookEvent.connect"};
    static constexpr EventType<> PLAY_WITHOUT_CONNECTION{"UIConnection.playWithoutConnection"};

    /// `top` is the room that the title takes.
    UIConnection(const Ref<Container>& dpo, double top) : BasicStUI(dpo), _top(top) {}

    BasicStUI& show() override;
    void setClickEnabled() { _canClick = true; }
    void setClickDisabled() { _canClick = false; }

protected:
    void _buildUI() override;

private:
    struct Row {
        Ref<Node> text;
        Ref<Node> button;
    };

    Ref<Node> addButton(const char* name, const char* type, const char* labelKey, Callback<> action);
    void onConnect();
    void onPlay();

    double _top;
    Row _social;
    Row _play;
    Ref<Node> _separator;
    bool _canClick = true;
};

} // namespace game
