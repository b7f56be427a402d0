/*
 * Splits a written dialog line into its parts, with gendered groups resolved before the split.
 */
#include "plugins/application/model/vo/DialogLine.h"

#include "fw/tools/text/UtilsString.h"
#include "platform/data/Strings.h"

namespace game {
namespace {

constexpr std::string_view NO_TEXT = "NoText";

} // namespace

DialogLine DialogLine::read(std::string_view written, std::string_view playerName, bool playerIsFemale) {
    std::vector<std::string> fields = platform::split(fw::UtilsString::replaceStr(written, !playerIsFemale), "*");
    // Pads the missing fields with empty strings, so the indexing below holds; a fourth field is
    // dropped.
    fields.resize(3);
    return {.text = fields[0] == NO_TEXT ? "" : platform::replaceFirst(fields[0], "%@", playerName),
            .action = fields[1],
            .id = fields[2]};
}

} // namespace game
