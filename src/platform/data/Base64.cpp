/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, checking the padding
 * itself before it decodes.
 */
#include "platform/data/Base64.h"

#include <openssl/evp.h>

namespace platform {

std::string encodeBase64(ByteView bytes) {
    // Four characters for every three bytes begun, and one for the terminating zero that the
    // library appends: 4 bytes need 9.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Result<Bytes> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty())
        return Bytes{};

    // The library decodes padding as zero bytes, wherever it stands.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding)
        return Failure{"Bad Base64 padding"};

    Bytes bytes(digits.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), asBytes(digits).data(), static_cast<int>(digits.size()));
    if (length != static_cast<int>(bytes.size()))
        return Failure{"Bad Base64 digit"};
    // The library counts three bytes for every four digits, so "QQ==" yields 3 and dropping 2
    // leaves the one real byte.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace platform
