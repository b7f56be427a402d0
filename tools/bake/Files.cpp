/*
 * Reads, writes and lists files for the rest of the baker. Reading takes a whole file at once, and
 * writing goes through a draft that is renamed into place. The listings are sorted because the
 * file system gives entries in no fixed order.
 */
#include "tools/bake/Files.h"

#include "tools/bake/SourceError.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <unistd.h>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> tryReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opening a directory as a stream can succeed on POSIX systems, so it is ruled out separately.
    if (!in || fs::is_directory(file))
        return std::nullopt;
    // The stream was opened at its end, so tellg gives the size.
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    if (!in.seekg(0).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::string readFile(const Path& file) {
    auto bytes = tryReadFile(file);
    if (!bytes)
        throw SourceError({file.string()}, "cannot be read");
    return std::move(*bytes);
}

void writeFile(const Path& file, std::string_view bytes) {
    static std::atomic<int> drafts = 0;
    // The process id and the counter keep drafts of parallel processes and threads apart. The
    // draft lies beside the target because a rename replaces a file in one step only within one
    // file system.
    const Path draft = file.string() + ".draft-" + std::to_string(getpid()) + "-" + std::to_string(++drafts);
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk may show only here; the check must come after it.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw SourceError({file.string()}, "cannot be written");
    }
    fs::rename(draft, file);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<Path> listFolders(const Path& folder) {
    std::vector<Path> folders;
    if (!fs::is_directory(folder))
        return folders;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory())
            folders.push_back(entry.path());
    std::ranges::sort(folders);
    return folders;
}

// Works on the path text without touching the disk: "data/a/b.xml" from "data" with ".png" gives
// "a/b.png".
std::string relativeName(const Path& file, const Path& folder, std::string_view extension) {
    return file.lexically_relative(folder).replace_extension(extension).generic_string();
}

} // namespace bake
