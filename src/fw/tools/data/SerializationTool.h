#pragma once

#include "fw/Prelude.h"
#include "platform/data/Result.h"

namespace fw {

/// A value to text and back, as the Base64 of its AMF3 encoding.
struct SerializationTool {
    /// In lines of at most 76 characters. Null and undefined throw.
    static std::string serializeToString(const Value& value);
    /// Skips whatever is not Base64.
    static Result<Value> readObjectFromStringBytes(std::string_view value);
};

} // namespace fw
