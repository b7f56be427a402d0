/*
 * Finds the signing string, first in the environment and then in a private file, and signs stamps
 * with it.
 */
#include "platform/storage/SigningString.h"

#include "platform/data/Digest.h"
#include "platform/data/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <cstdlib>

namespace platform {
namespace {

constexpr std::size_t SIGNING_STRING_LENGTH = 256;

} // namespace

Result<std::string> loadSigningString() {
    // A variable that is set but empty counts as unset.
    if (const char* given = std::getenv("WHISKORA_SIGNING_STRING"); given && *given)
        return std::string(given);

    const auto path = Folders::config() / "signing-string";
    // Fresh digits are drawn on every call, but used only when the file is missing. 128 random
    // bytes give 256 hexadecimal digits.
    const auto stored = readOrCreateFile(path, asBytes(toHex(secureRandomBytes(SIGNING_STRING_LENGTH / 2))));
    if (!stored)
        return Failure{stored.error()};
    // Trimming lets a file edited by hand end in a line break.
    const std::string_view text = trimmed(asText(*stored));
    if (text.empty())
        return Failure{path.string() + " is empty; delete it to have a new one made"};
    return std::string(text);
}

std::string signStamp(std::string_view stamp, std::string_view signingString) {
    // There is no separator: stamp "17" with string "ab" hashes "17ab".
    return sha1Hex(std::string(stamp).append(signingString));
}

} // namespace platform
