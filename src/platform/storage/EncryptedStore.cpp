/*
 * Seals each named item into its own file in the data folder's vault and opens it again. Saving
 * gets the install key, lays out nonce, content and tag in one buffer, encrypts that buffer in
 * place and hands it to saveFile. Reading takes the same layout apart, and an item that cannot be
 * opened is renamed out of the way. Nothing is cached: the key comes from disk each time it is
 * needed.
 */
#include "platform/storage/EncryptedStore.h"

#include "platform/data/Digest.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <algorithm>
#include <memory>
#include <openssl/evp.h>

namespace platform {
namespace {

// An item's file is the nonce, the sealed content and the tag. Its name is authenticated with it, so that one
// account's item cannot pass for another's.
constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

enum class Direction { Open, Seal };

std::filesystem::path itemPath(std::string_view name) {
    return Folders::data() / "vault" / (safeFileName(name) + ".item");
}

Result<Bytes> installKey() {
    const auto path = Folders::data() / "vault" / "key";
    keepPrivate(path.parent_path());
    auto key = readOrCreateFile(path, secureRandomBytes(KEY_SIZE));
    if (!key || key->size() == KEY_SIZE)
        return key;
    // The cipher needs exactly 32 bytes. Items sealed under the replaced key will no longer pass
    // their tag check.
    setAside(path, "wrong size");
    const Bytes fresh = secureRandomBytes(KEY_SIZE);
    const Status saved = saveFile(path, fresh);
    return saved ? Result<Bytes>(fresh) : Failure{saved.error()};
}

/// Transforms a whole item file in place, making or checking its tag.
bool runCipher(Direction direction, const Bytes& key, std::string_view name, std::span<std::uint8_t> file) {
    // The file must have at least 28 bytes (12 + 16), or this unsigned subtraction wraps round. In
    // a file of 128 bytes, 100 are content.
    const auto content = file.subspan(NONCE_SIZE, file.size() - NONCE_SIZE - TAG_SIZE);
    std::uint8_t* const tag = file.last(TAG_SIZE).data();
    const bool sealing = direction == Direction::Seal;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* const cipher = owner.get();
    int written = 0;
    // The order matters to GCM: the name goes in first, with no output, so that it is
    // authenticated but not encrypted. When opening, the expected tag must be set before the final
    // step compares it; when sealing, the tag exists only after that step.
    return EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), file.data(), sealing ? 1 : 0) == 1 &&
           EVP_CipherUpdate(cipher, nullptr, &written, asBytes(name).data(), static_cast<int>(name.size())) == 1 &&
           EVP_CipherUpdate(cipher, content.data(), &written, content.data(), static_cast<int>(content.size())) == 1 &&
           (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag) == 1) &&
           EVP_CipherFinal_ex(cipher, tag, &written) == 1 &&
           (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag) == 1);
}

Result<Bytes> openItem(std::string_view name) {
    auto file = readFile(itemPath(name));
    if (!file)
        return file;
    auto key = installKey();
    if (!key)
        return key;
    // The size check has to come first, as runCipher relies on it. After a failed check the buffer
    // holds unproven content, so none of it is returned.
    if (file->size() < NONCE_SIZE + TAG_SIZE || !runCipher(Direction::Open, *key, name, *file)) {
        return Failure{"its seal is broken"};
    }
    return Bytes(file->begin() + NONCE_SIZE, file->end() - TAG_SIZE);
}

} // namespace

std::optional<Bytes> EncryptedStore::getItem(std::string_view name) {
    auto content = openItem(name);
    if (content)
        return std::move(*content);
    // For an item never stored, the rename fails and nothing is reported.
    setItemAside(name, content.error());
    return std::nullopt;
}

Status EncryptedStore::setItem(std::string_view name, ByteView content) {
    const auto key = installKey();
    if (!key)
        return Failure{key.error()};
    // Each save draws a new nonce, because GCM loses its protection when one repeats under the
    // same key.
    Bytes file = secureRandomBytes(NONCE_SIZE);
    file.resize(NONCE_SIZE + content.size() + TAG_SIZE);
    std::ranges::copy(content, file.begin() + NONCE_SIZE);
    if (!runCipher(Direction::Seal, *key, name, file))
        return Failure{"The system cannot encrypt"};
    return saveFile(itemPath(name), file);
}

void EncryptedStore::removeItem(std::string_view name) {
    std::error_code alreadyGone;
    std::filesystem::remove(itemPath(name), alreadyGone);
}

void EncryptedStore::setItemAside(std::string_view name, std::string_view reason) {
    setAside(itemPath(name), reason);
}

} // namespace platform
