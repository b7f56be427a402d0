// Whole files, read and written at once. Failures name the file.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace platform {

Result<Bytes> readFile(const std::filesystem::path& path);

/// Writes a new file that only its owner can read, syncs it and renames it over `path`: a crash at any moment leaves
/// the old content or the new, whole. Missing folders are made.
Status saveFile(const std::filesystem::path& path, ByteView content);

/// The content of a file that holds a secret; the first caller ever makes it from `fresh`.
Result<Bytes> readOrCreateFile(const std::filesystem::path& path, ByteView fresh);

/// Makes the folder and every missing one above it, each open to its owner alone. Existing folders are left as they
/// are.
std::error_code makePrivateFolders(const std::filesystem::path& folder);

/// Leaves an existing file to its owner alone (0600), or a folder (0700). Nothing happens to a missing one.
void keepPrivate(const std::filesystem::path& path);

/// Renames a damaged file to a free name ending in ".damaged", says so on standard error and gives the new name. A
/// file that does not exist is left in peace.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path, std::string_view reason);

/// A save that does not hold together and that only the player may decide to give up: it is left as it was found.
class DamagedFile : public std::runtime_error {
public:
    DamagedFile(std::filesystem::path file, std::string_view reason);
    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _file;
};

/// `name` as a single, harmless file name; different names stay different.
std::string safeFileName(std::string_view name);

} // namespace platform
