/*
 * Joins the values of one call into a line, stores it in a bounded queue, then signals it to
 * listeners.
 */
#include "fw/tools/loggers/ConsoleLog.h"

#include "platform/ProcessState.h"
#include "platform/data/Strings.h"

namespace fw {
namespace {

std::deque<std::string> keptLines;
const bool kept = (platform::ProcessState::keep(keptLines), true);

} // namespace

void ConsoleLog::write(const Value::List& values) {
    std::vector<std::string> texts;
    for (const Value& value : values)
        texts.push_back(value.toText("null"));
    const std::string line = join(texts, " ");

    // Room is made before the push, so the queue never exceeds its limit.
    if (keptLines.size() == MAX_LINES)
        keptLines.pop_front();
    keptLines.push_back(line);
    // Comes after the push, so `lines()` already ends with this line when a listener is told.
    lineAdded().dispatch(line);
}

const std::deque<std::string>& ConsoleLog::lines() {
    return keptLines;
}

Signal<std::string>& ConsoleLog::lineAdded() {
    static platform::ProcessWide<Signal<std::string>> signal;
    return *signal;
}

} // namespace fw
