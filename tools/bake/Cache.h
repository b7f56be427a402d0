// A folder of cooked recipes by key, which any number of bakes may use at the same time. An entry is written whole or
// not at all and never changes, so no lock is needed; one that has gone is simply cooked again.
#pragma once

#include "platform/data/Bytes.h"
#include "tools/bake/Files.h"

namespace bake {

class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    bool has(const std::string& key) const;
    std::optional<Bytes> read(const std::string& key) const;
    void write(const std::string& key, ByteView bytes) const;

    // Drops the entries that were used longest ago until the rest fit.
    void trim(std::uintmax_t maxBytes) const;

private:
    Path pathOf(const std::string& key) const;

    Path _folder;
};

} // namespace bake
