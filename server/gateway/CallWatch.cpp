#include "server/gateway/CallWatch.h"

#include "server/gateway/CallTable.h"

#include <algorithm>

namespace server {

using platform::Value;

std::optional<WrongAnswer> CallWatch::answering(std::string_view call) {
    if (CallTable::instance().knows(call) && std::ranges::find(_answered, call) == _answered.end())
        _answered.emplace_back(call);
    const auto planned = _planned.find(call);
    if (planned == _planned.end())
        return std::nullopt;
    const WrongAnswer answer = planned->second;
    _planned.erase(planned);
    ++_given;
    return answer;
}

// A text where a record, list, number or flag was awaited, and a record where a text was.
Value CallWatch::otherTypeThan(const Value& answer) {
    if (answer.isText())
        return Value::record({{"unexpected", 1}});
    return Value("unexpected");
}

} // namespace server
