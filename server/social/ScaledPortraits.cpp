/*
 * A cache that drops the least recently used entry first: a list holds the entries in order of
 * use, and a map leads from each key to its list node.
 */
#include "server/social/ScaledPortraits.h"

namespace server {
namespace {

/// What an entry's list and map nodes and key take, roughly.
constexpr std::size_t ENTRY_COST = 256;

} // namespace

std::size_t ScaledPortraits::costOf(const Entries::value_type& entry) {
    return ENTRY_COST + entry.first.file.size() + entry.second.size();
}

const Bytes* ScaledPortraits::find(const Key& key) {
    const auto found = _found.find(key);
    if (found == _found.end())
        return nullptr;
    // Splicing moves the node without copying it, so the iterator in `_found` stays valid.
    _entries.splice(_entries.begin(), _entries, found->second);
    return &found->second->second;
}

void ScaledPortraits::keep(const Key& key, Bytes png) {
    if (_found.contains(key))
        return;
    _entries.emplace_front(key, std::move(png));
    // Refused before it is counted, as it would otherwise push out every other entry and then
    // itself.
    if (costOf(_entries.front()) > MAX_BYTES) {
        _entries.pop_front();
        return;
    }
    _found.emplace(key, _entries.begin());
    _bytes += costOf(_entries.front());
    while (_bytes > MAX_BYTES) {
        _bytes -= costOf(_entries.back());
        // The map entry goes first, because its key is read from the list node.
        _found.erase(_entries.back().first);
        _entries.pop_back();
    }
}

} // namespace server
