// The secret that the game and its server share, and the signature of a remote call that is made with it.
#pragma once

#include "platform/data/Result.h"

#include <string>
#include <string_view>

namespace platform {

/// `WHISKORA_SIGNING_STRING`, or else 256 letters and digits kept in the configuration folder and made on first use.
Result<std::string> loadSigningString();

/// The SHA-1 of the stamp's decimal text followed by the signing string.
std::string signStamp(std::string_view stamp, std::string_view signingString);

} // namespace platform
