#pragma once

#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"

namespace game {

class ApplicationContext;

/// The root of everything that the game draws. It builds the atlases that stay for the run, then starts the game.
class ApplicationGpu : public Sprite {
public:
    void start() { prepareAtlas(0); }

    /// Null until the game has started.
    const Ref<ApplicationContext>& context() const { return _context; }

protected:
    void setUp() override { setName("root"); }
    void tearDown() override;

private:
    void prepareAtlas(std::size_t index);
    void createContext();

    Ref<ApplicationContext> _context;
};

} // namespace game
