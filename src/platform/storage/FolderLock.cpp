/*
 * Makes the data folder private and takes an exclusive lock on a file inside it, which the
 * returned object holds for as long as it lives. The lock belongs to the open descriptor, so a
 * lock file left on disk reserves nothing.
 */
#include "platform/storage/FolderLock.h"

#include "platform/storage/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace platform {

Result<FolderLock> FolderLock::acquire(const std::filesystem::path& folder) {
    const auto unwritable = [&folder](const std::error_code& error) {
        return Failure{"Cannot write to the data folder " + folder.string() + ": " + error.message()};
    };
    // Saves are the player's alone, whoever else uses the machine.
    if (const std::error_code error = makePrivateFolders(folder))
        return unwritable(error);
    // makePrivateFolders leaves an existing folder's permissions alone, so they are tightened
    // here.
    keepPrivate(folder);

    // Without O_CLOEXEC, a program started from this one would inherit the descriptor and could
    // keep the folder locked.
    FileDescriptor file(::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file)
        return unwritable({errno, std::generic_category()});
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        return Failure{"Whiskora is already running with the data folder " + folder.string() +
                       "; close it, or choose another folder with --data-dir"};
    }
    return FolderLock(std::move(file));
}

} // namespace platform
