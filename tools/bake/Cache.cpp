/*
 * Keeps each entry as one file named after its key and takes the file's modification time as its
 * last use: reading renews it, and trimming sorts by it.
 */
#include "tools/bake/Cache.h"

#include <algorithm>

namespace bake {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view EXTENSION = ".baked";
}

bool Cache::has(const std::string& key) const {
    return fs::exists(pathOf(key));
}

std::optional<Bytes> Cache::read(const std::string& key) const {
    const auto bytes = tryReadFile(pathOf(key));
    // An empty file counts as a miss, like an absent one.
    if (!bytes || bytes->empty())
        return std::nullopt;
    std::error_code ignored;
    fs::last_write_time(pathOf(key), fs::file_time_type::clock::now(), ignored);
    return toBytes(*bytes);
}

void Cache::write(const std::string& key, ByteView bytes) const {
    writeFile(pathOf(key), asText(bytes));
}

void Cache::trim(std::uintmax_t maxBytes) const {
    std::error_code gone;
    std::vector<std::pair<fs::file_time_type, Path>> entries;
    for (const auto& entry : fs::directory_iterator(_folder, gone))
        if (entry.path().extension() == EXTENSION)
            entries.emplace_back(entry.last_write_time(gone), entry.path());
    std::ranges::sort(entries, std::greater());

    std::uintmax_t total = 0;
    for (const auto& [lastUse, path] : entries) {
        const auto size = fs::file_size(path, gone);
        total += gone ? 0 : size;
        // With a limit of 100 and sizes 60, 50 and 10 from newest to oldest, the totals are 60,
        // 110 and 120, so the last two go.
        if (total > maxBytes)
            fs::remove(path, gone);
    }
}

Path Cache::pathOf(const std::string& key) const {
    return _folder / (key + std::string(EXTENSION));
}

} // namespace bake
