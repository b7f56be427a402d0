// JSON text to and from `Value`.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace platform {

/// Compact, members in their order. Undefined members are left out; other undefined values, NaN and the infinities
/// become null; dates become milliseconds, byte arrays Base64 text; bytes that are not UTF-8 become U+FFFD.
std::string encodeJson(const Value& value);

Result<Value> decodeJson(std::string_view text);

} // namespace platform
