#pragma once

#include "platform/mvc/Context.h"
#include "plugins/application/Prelude.h"

namespace game {

class ApplicationGpu;

/// The game's context: it binds events to commands and provides the models.
class ApplicationContext : public Context {
public:
    /// Without a root the context has commands and models but no display, which is enough for a test.
    explicit ApplicationContext(const Ref<ApplicationGpu>& root = nullptr) : _root(root) {}

    /// Starts the game, and follows the application into the background and back.
    void startup();

protected:
    void setUp() override;

private:
    Weak<ApplicationGpu> _root;
};

} // namespace game
