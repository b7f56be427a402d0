// Reserves a data folder for one running program. The system releases it however that program ends.
#pragma once

#include "platform/data/Result.h"
#include "platform/storage/FileDescriptor.h"

#include <filesystem>

namespace platform {

class FolderLock {
public:
    /// Makes the folder when it is missing. The failure is a sentence fit to show the player.
    static Result<FolderLock> acquire(const std::filesystem::path& folder);

private:
    explicit FolderLock(FileDescriptor file) : _file(std::move(file)) {}

    FileDescriptor _file;
};

} // namespace platform
