/*
 * Derives 32 bytes from password and salt with PBKDF2 over HMAC-SHA-256. Equal inputs give equal
 * digits, so changing either constant stops stored digests from matching.
 */
#include "platform/data/Password.h"

#include "platform/data/Digest.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace platform {

std::string passwordDigest(std::string_view password, std::string_view salt) {
    constexpr int ITERATIONS = 100'000;
    constexpr int DIGEST_SIZE = 32;
    Bytes digest(DIGEST_SIZE);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), asBytes(salt).data(),
                          static_cast<int>(salt.size()), ITERATIONS, EVP_sha256(), DIGEST_SIZE, digest.data()) != 1)
        throw std::runtime_error("The password could not be digested");
    return toHex(digest);
}

} // namespace platform
