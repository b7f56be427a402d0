#pragma once

#include "plugins/application/Prelude.h"

#include <array>

namespace game {

class GpuInitializer;

/// Takes over from the framework's boot: it loads the texts of the player's language, then starts the display.
class Application : public Object {
public:
    static constexpr std::array<std::string_view, 4> AVAILABLE_LANGS{"en", "fr", "es", "pt"};
    static constexpr std::string_view DEFAULT_LANG = "en";

    /// The device's language when the game speaks it, else the default.
    static std::string chooseLanguage();

protected:
    void setUp() override;
    void tearDown() override;

private:
    void onTextsLoaded();

    Ref<GpuInitializer> _gpuInitializer;
};

/// Loads an archive that the game cannot do without. When that fails the player is told, and the game ends.
void loadRequiredArchive(const std::string& url, const std::string& id, Callback<> onLoaded);
void failToStart(const std::string& file);

} // namespace game
