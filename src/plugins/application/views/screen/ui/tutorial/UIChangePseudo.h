#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class QuadBatch;
class TextField;
class TextureAtlas;
} // namespace platform

namespace utils {
class BtnScale;
class InputWhiskora;
} // namespace utils

namespace game {

/// The form in which a new player chooses a nickname. It proposes one as an example, which the player must replace.
/// Its owner registers the callback, then calls `initialize`; the form draws itself once its atlas is there.
class UIChangePseudo : public BasicStUI {
public:
    static constexpr EventType<std::string> CHANGE_PSEUDO{"ConnectionEvent.changePseudo"};
    static constexpr int PROPOSALS = 11;

    explicit UIChangePseudo(const Ref<Container>& dpo) : BasicStUI(dpo, false) {}

    void initialize() override;
    /// Where its panel stands, on the stage, from the moment it is asked for: before its atlas is there too.
    static Rect panelArea();
    /// The server refused the last nickname: the form takes another.
    void refused();

    const std::string& proposal() const { return _proposal; }
    const Ref<InputWhiskora>& input() const { return _input; }
    void send();

protected:
    void tearDown() override;

private:
    void build(const Ref<TextureAtlas>& atlas);
    double buildPanel();
    void buildForm(double formCentre);
    void onFocus();

    Ref<Image> _background;
    Ref<Image> _formBackground;
    Ref<TextField> _description;
    Ref<InputWhiskora> _input;
    Ref<BtnScale> _submit;
    std::string _proposal;
    /// Set from a send until the server's answer, so that a second press starts no second login.
    bool _pending = false;
};

/// The first character in upper case, an accented one too; the rest as typed.
std::string capitalizeFirst(const std::string& text);

} // namespace game
