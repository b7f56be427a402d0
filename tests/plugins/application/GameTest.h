#pragma once

#include "platform/data/Value.h"
#include "platform/mvc/Context.h"
#include "plugins/application/ApplicationContext.h"
#include "server/LocalServer.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <deque>

namespace game {

class ScriptedService;

/// The game's commands and models without its display. The gateway is reachable, but the test answers the calls.
class GameTest : public testing::Test {
protected:
    struct Call {
        std::string url;
        std::string method;
        Value arguments;
        Callback<Value> answer;
        Callback<Value> fail;
    };

    GameTest();
    ~GameTest() override;

    template <class Model>
    Model& model() {
        return *context->injector().getInstance<Model>();
    }

    template <class... Args>
    void raise(const EventType<Args...>& type, const Exactly<Args>&... args) {
        context->eventDispatcher().dispatchEvent(type, args...);
    }

    /// From now on each event of these types adds its name to `heard`.
    template <class... Types>
    void overhear(const Types&... types) {
        (context->eventDispatcher().addEventListener(types, [&, name = types.name] { heard.emplace_back(name); }), ...);
    }

    /// The oldest remote call not yet taken, which must have this name.
    Call takeCall(const std::string& name);

    test::TemporaryFolder folder;
    std::optional<server::LocalServer> gateway;
    Ref<ApplicationContext> context;
    std::deque<Call> calls;
    std::vector<std::string> heard;
    bool overlayShown = false;

    friend ScriptedService;
};

} // namespace game
