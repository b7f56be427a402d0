// Portraits as scaled for the sizes asked, kept so that a portrait once scaled costs no worker again: a game asks for
// every friend's portrait at the one size of its screen's cells. The sizes are the client's choice, so what is kept
// is bounded in bytes, and the portrait asked least lately makes room.
#pragma once

#include "platform/data/Bytes.h"
#include "server/Prelude.h"

#include <compare>
#include <list>
#include <map>

namespace server {

class ScaledPortraits {
public:
    static constexpr std::size_t MAX_BYTES = std::size_t{8} << 20U;

    struct Key {
        std::string file;
        int width = 0;
        int height = 0;
        auto operator<=>(const Key&) const = default;
    };

    /// The PNG kept for `key`, now the last asked; null when none is.
    const Bytes* find(const Key& key);
    void keep(const Key& key, Bytes png);
    /// What is kept, with what each entry costs besides its PNG.
    std::size_t bytes() const { return _bytes; }

private:
    using Entries = std::list<std::pair<Key, Bytes>>;

    static std::size_t costOf(const Entries::value_type& entry);

    /// The last asked first.
    Entries _entries;
    std::map<Key, Entries::iterator> _found;
    std::size_t _bytes = 0;
};

} // namespace server
