/*
 * Reads and writes whole files so that a reader finds complete content under the final name.
 * Writers fill and sync a draft beside the target, then give it its real name: saveFile by a
 * rename that replaces, readOrCreateFile by a link that does not. The folder is synced last.
 * Errors travel through errno, so a failure is put into words before any clean-up call can change
 * it.
 */
#include "platform/storage/Files.h"

#include "platform/data/Digest.h"
#include "platform/storage/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

Failure systemFailure(std::string_view action, const fs::path& path) {
    const std::string reason = std::generic_category().message(errno);
    return {"Cannot " + std::string(action) + " " + path.string() + ": " + reason};
}

// One write may take only part of the content: if 4 of 10 bytes are written, the loop goes on with
// the other 6. A call interrupted by a signal is repeated.
bool writeAll(const FileDescriptor& file, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeSynced(const fs::path& path, ByteView content) {
    (void)makePrivateFolders(path.parent_path());
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // The sync comes before the caller's rename or link, so that the final name does not reach the
    // disk ahead of its content.
    return file && writeAll(file, content) && ::fsync(file.get()) == 0;
}

/// A new name is durable only once its folder is synced.
void syncFolderOf(const fs::path& path) {
    const FileDescriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        ::fsync(folder.get());
}

bool isPresent(const fs::path& path) {
    std::error_code absent;
    return fs::exists(path, absent);
}

bool isPlainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

} // namespace

Result<Bytes> readFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // Asking the open descriptor, not the path, ensures that the file checked is the one read.
    if (!file || ::fstat(file.get(), &status) != 0)
        return systemFailure("read", path);
    if (!S_ISREG(status.st_mode))
        return Failure{"Cannot read " + path.string() + ": Not a file"};

    // The size is taken once. A file that shrinks meanwhile ends early, and the resize then also
    // ends the loop; bytes added later are not read.
    Bytes content(static_cast<std::size_t>(status.st_size));
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = ::read(file.get(), &content[filled], content.size() - filled);
        if (count < 0 && errno != EINTR)
            return systemFailure("read", path);
        if (count == 0)
            content.resize(filled);
        if (count > 0)
            filled += static_cast<std::size_t>(count);
    }
    return content;
}

Status saveFile(const fs::path& path, ByteView content) {
    // The draft lies in the same folder because a rename cannot cross file systems.
    const fs::path draft = path.string() + ".new";
    if (!writeSynced(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const Failure failure = systemFailure("write", path);
        ::unlink(draft.c_str());
        return failure;
    }
    syncFolderOf(path);
    return Done{};
}

Result<Bytes> readOrCreateFile(const fs::path& path, ByteView fresh) {
    if (isPresent(path))
        return readFile(path);

    // Unlike a rename, a link never replaces: of two programs that start together, both end up with the first's file.
    const fs::path draft = path.string() + "." + std::to_string(::getpid());
    // The process number keeps two programs from writing the same draft. EEXIST counts as success:
    // another program was first, and its content is what the last line reads back.
    const bool made = writeSynced(draft, fresh) && (::link(draft.c_str(), path.c_str()) == 0 || errno == EEXIST);
    const Failure failure = systemFailure("write", path);
    ::unlink(draft.c_str());
    if (!made)
        return failure;
    syncFolderOf(path);
    return readFile(path);
}

std::error_code makePrivateFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return {};
    // The root is its own parent, so this test ends the recursion.
    if (folder.parent_path() != folder)
        if (const std::error_code above = makePrivateFolders(folder.parent_path()))
            return above;
    // Another program may have made the folder since the check above.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    return {};
}

void keepPrivate(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return;
    const mode_t wanted = S_ISDIR(status.st_mode) ? S_IRWXU : S_IRUSR | S_IWUSR;
    // Permissions are only taken away: a folder with 0755 becomes 0700, while one with 0500 stays
    // as it is.
    if ((status.st_mode & ~S_IFMT & ~wanted) != 0)
        ::chmod(path.c_str(), status.st_mode & wanted);
}

std::optional<fs::path> setAside(const fs::path& path, std::string_view reason) {
    fs::path aside = path.string() + ".damaged";
    // A rename would replace an earlier damaged file, so a free name is sought: "key.damaged",
    // then "key.2.damaged", then "key.3.damaged".
    for (int number = 2; isPresent(aside); ++number) {
        aside = path.string() + "." + std::to_string(number) + ".damaged";
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        return std::nullopt;
    std::cerr << path.string() << " is damaged (" << reason << "); kept as " << aside.filename().string() << '\n';
    return aside;
}

DamagedFile::DamagedFile(fs::path file, std::string_view reason)
    : std::runtime_error(file.string() + " is damaged (" + std::string(reason) + ")"), _file(std::move(file)) {}

std::string safeFileName(std::string_view name) {
    constexpr std::size_t LONGEST_PLAIN_NAME = 64;
    const bool plain =
        !name.empty() && name.size() <= LONGEST_PLAIN_NAME && std::ranges::all_of(name, isPlainCharacter);
    // A plain name cannot contain "%", so it never equals a hashed one. Empty and long names are
    // hashed too, which gives 41 characters.
    return plain ? std::string(name) : "%" + sha1Hex(name);
}

} // namespace platform
