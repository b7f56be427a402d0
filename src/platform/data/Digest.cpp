/*
 * Wraps OpenSSL for hex digests, random bytes and the comparison of secrets. When the library
 * reports a failure, the functions throw instead of returning a made-up result.
 */
#include "platform/data/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace platform {
namespace {

std::string hexDigest(std::string_view text, const EVP_MD* algorithm) {
    // The algorithm tells its own size: 20 bytes for SHA-1 and 32 for SHA-256, hence 40 or 64 hex
    // digits.
    Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, algorithm, nullptr) != 1) {
        throw std::runtime_error("The system's digest functions are unavailable");
    }
    return toHex(digest);
}

} // namespace

std::string toHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 167 gives 10 and 7, written "a7".
        text += DIGITS[byte / 16U];
        text += DIGITS[byte % 16U];
    }
    return text;
}

std::string sha1Hex(std::string_view text) {
    return hexDigest(text, EVP_sha1());
}

std::string sha256Hex(std::string_view text) {
    return hexDigest(text, EVP_sha256());
}

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no source of entropy");
    }
    return bytes;
}

bool secretsEqual(std::string_view first, std::string_view second) {
    // The sizes must match first, as the comparison reads equally many bytes from both. Its time
    // does not depend on where they differ.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

} // namespace platform
