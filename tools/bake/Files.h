// The baker's dealings with the file system. Failures are exceptions that name the file.
#pragma once

#include "tools/bake/Prelude.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::optional<std::string> tryReadFile(const Path& file);
std::string readFile(const Path& file);

// Makes the folders above the file. Another process sees the old file or the new one, never a part of it.
void writeFile(const Path& file, std::string_view bytes);

// The files at any depth under a folder, sorted; all of them when the extension is empty. A missing folder has none.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

// The folders directly under a folder, sorted.
std::vector<Path> listFolders(const Path& folder);

// The path of a file from a folder above it, with another extension.
std::string relativeName(const Path& file, const Path& folder, std::string_view extension);

} // namespace bake
