/*
 * Prints values as text, a list on one line and anything else through a recursive dump. All four
 * levels end in `d`, which sets the caller's prefix that `dump` then repeats on each line.
 */
#include "fw/tools/loggers/TraceLogger.h"

#include "fw/tools/data/Stringifier.h"
#include "platform/data/Strings.h"

#include <iostream>

namespace fw {
namespace {

// A record shows only its type here, and nested lists lose their brackets: [1, [2, 3]] gives
// "1,2,3".
std::string textOf(const Value& value) {
    if (value.isRecord())
        return "[object " + (value.alias().empty() ? "Object" : value.alias()) + "]";
    if (!value.isList())
        return value.toText(value.isNull() ? "null" : "undefined");
    std::vector<std::string> elements;
    for (const Value& element : value.items())
        elements.push_back(textOf(element));
    return join(elements, ",");
}

} // namespace

TraceLogger::TraceLogger() : _out(std::cerr) {}

void TraceLogger::d(const Value& data, LogCaller caller, const Value&) {
    _from = caller.type ? "[ " + qualifiedClassName(*caller.type) + " ] - " : "";
    if (data.isList())
        _out << _from + "[" + textOf(data) + "]\n";
    else
        dump(data, "", "");
}

// Each level indents by two more spaces. A record with a = 1 prints "[object Object]" and then "
// a :1".
void TraceLogger::dump(const Value& value, const std::string& key, const std::string& indent) {
    _out << _from + indent + key + textOf(value) + "\n";
    for (std::size_t index = 0; index < value.items().size(); ++index)
        dump(value.items()[index], std::to_string(index) + " :", indent + "  ");
    for (const auto& member : value.members())
        dump(member.value, member.name + " :", indent + "  ");
}

} // namespace fw
