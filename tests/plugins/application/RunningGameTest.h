#pragma once

#include "core/UtilsDisplayGpu.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "plugins/application/ApplicationContext.h"
#include "server/LocalServer.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace game {

/// The whole game with its own server and without a window, started as far as the login screen.
class RunningGameTest : public testing::Test {
protected:
    RunningGameTest();
    /// On a stage of that size, on a device in that language ("fr").
    RunningGameTest(PixelSize stageSize, const std::string& language);

    template <class Model>
    Model& model() {
        return *context->injector().getInstance<Model>();
    }

    template <class... Args>
    void raise(const EventType<Args...>& type, const Exactly<Args>&... args) {
        context->eventDispatcher().dispatchEvent(type, args...);
    }

    /// Anywhere on the stage; null when there is none.
    template <class T = Node>
    static Ref<T> find(std::string_view path) {
        return UtilsDisplayGpu::findChild<T>(Display::stage(), path);
    }

    static void tap(const Node& node);

    test::TemporaryFolder folder;
    std::optional<server::LocalServer> server;
    Ref<ApplicationContext> context;
};

} // namespace game
