/*
 * Encodes a value as AMF3, then as Base64 cut into lines; reading undoes these steps in reverse.
 * Writing throws on a null value, while reading reports bad Base64 through its result.
 */
#include "fw/tools/data/SerializationTool.h"

#include "platform/data/Amf3.h"
#include "platform/data/Base64.h"
#include "platform/data/Strings.h"

namespace fw {
namespace {

constexpr std::size_t LINE_LENGTH = 76;

bool isBase64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
           c == '=';
}

} // namespace

std::string SerializationTool::serializeToString(const Value& value) {
    if (value.isNullish())
        throw std::invalid_argument("null isn't a legal serialization candidate");
    const std::string text = encodeBase64(encodeAmf3(value));
    std::vector<std::string> lines;
    // A text of 100 characters gives lines of 76 and 24; the last line gets no newline after it.
    for (std::size_t start = 0; start < text.size(); start += LINE_LENGTH)
        lines.push_back(text.substr(start, LINE_LENGTH));
    return join(lines, "\n");
}

Result<Value> SerializationTool::readObjectFromStringBytes(std::string_view value) {
    std::string text(value);
    // Drops the newlines that serializeToString put in, along with any other foreign character,
    // before decoding.
    std::erase_if(text, [](char c) { return !isBase64(c); });
    const auto bytes = decodeBase64(text);
    if (!bytes)
        return Failure{bytes.error()};
    return decodeAmf3(*bytes);
}

} // namespace fw
