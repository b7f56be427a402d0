// Whole files, read and written at once. Failures name the file.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

#include <filesystem>

namespace platform {

Result<Bytes> readFile(const std::filesystem::path& path);

/// Writes a new file that only its owner can read, syncs it and renames it over `path`: a crash at any moment leaves
/// the old content or the new, whole. Missing folders are made.
Status saveFile(const std::filesystem::path& path, ByteView content);

/// The content of a file that holds a secret; the first caller ever makes it from `fresh`.
Result<Bytes> readOrCreateFile(const std::filesystem::path& path, ByteView fresh);

/// Renames a damaged file to a free name ending in ".damaged", and says so on standard error. A file that does
/// not exist is left in peace.
void setAside(const std::filesystem::path& path, std::string_view reason);

/// `name` as a single, harmless file name; different names stay different.
std::string safeFileName(std::string_view name);

} // namespace platform
