#pragma once

#include "fw/Prelude.h"
#include "platform/mvc/Command.h"

namespace fw {

/// The base of query commands: the event carries a callback, which has its answer before the dispatch returns.
class CallBackCommand : public Command {
public:
    static constexpr EventType<> CALL_BACK{"CallBackCommand.callback"};

    /// A derived command declares its own, taking the payload of its event.
    void execute() {}

protected:
    /// Without a `param` the answer is null, or empty.
    template <class Answer>
    static void callBack(const Callback<Answer>& method, const Exactly<Answer>& param = {}) {
        method(param);
    }
};

} // namespace fw
