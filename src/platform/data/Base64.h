// Base64 with the standard alphabet and padding.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform {

std::string encodeBase64(ByteView bytes);

/// Blanks and line breaks are skipped.
Result<Bytes> decodeBase64(std::string_view text);

} // namespace platform
