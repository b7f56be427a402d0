// A native extension of the phone, reached by the name of an operation with its arguments in order. It never answers
// a call: what it has to say comes later as status notices, each with a code and a level.
#pragma once

#include "platform/data/Value.h"
#include "platform/events/EventDispatcher.h"

#include <string_view>

namespace platform {

class Extension : public EventDispatcher {
public:
    /// The code, then the level, which carries the notice's text.
    static constexpr EventType<std::string, std::string> STATUS{"Extension.status"};

    /// The ids of the extensions that a phone has.
    static constexpr std::string_view ATTRIBUTION = "attribution";
    static constexpr std::string_view NOTIFICATIONS = "notifications";
    static constexpr std::string_view INSTALL_SOURCE = "installSource";

    /// Null on a desktop, and for an id that the device does not know.
    static Ref<Extension> open(std::string_view id);
    /// Takes the place of the stand-in of that id, for tests.
    static void install(std::string_view id, Ref<Extension> extension);
    /// Forgets every extension opened so far, as a new run would.
    static void closeAll();

    virtual void call(const std::string& name, const Value::List& arguments) = 0;

protected:
    /// On a later turn of the loop, as a phone would.
    void notify(std::string code, std::string level);

private:
    void raise(const std::string& code, const std::string& level);
};

} // namespace platform
