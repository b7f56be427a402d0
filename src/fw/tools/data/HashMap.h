/*
 * Wraps a std::map so that each key holds one value, and adds a search by value and copies of the
 * keys and values. Access by key passes through a check that refuses a null key before the map is
 * touched. Replacing a value is a removal followed by an insertion.
 */
#pragma once

#include "fw/tools/data/Stringifier.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace fw {

/// A map that also answers questions about its values. A key that can be null, such as a `Ref`, must not be.
template <class Key, class Mapped>
class HashMap {
public:
    bool empty() const { return _entries.empty(); }
    std::size_t length() const { return _entries.size(); }
    void clear() { _entries.clear(); }

    bool containsKey(const Key& key) const { return _entries.contains(checked(key, "containsKey")); }

    bool containsValue(const Mapped& value) const {
        return std::ranges::any_of(_entries, [&](const auto& entry) { return entry.second == value; });
    }

    /// Returns the value it replaced.
    std::optional<Mapped> put(const Key& key, Mapped value) {
        // The old entry has to go first, because emplace leaves an existing key's value unchanged.
        auto replaced = remove(checked(key, "put"));
        _entries.emplace(key, std::move(value));
        return replaced;
    }

    /// Null when absent.
    Mapped* get(const Key& key) {
        const auto found = _entries.find(checked(key, "get"));
        // The pointer aims into the map: changes to other keys leave it valid, but put or remove
        // on this key, or clear, ends it.
        return found == _entries.end() ? nullptr : &found->second;
    }

    std::optional<Mapped> remove(const Key& key) {
        if (!containsKey(key))
            return std::nullopt;
        // Extracting the node lets the value be moved out instead of copied.
        return std::move(_entries.extract(key).mapped());
    }

    // In the map's ascending key order, which values() follows too, so equal positions in the two
    // lists belong together.
    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (const auto& entry : _entries)
            result.push_back(entry.first);
        return result;
    }

    std::vector<Mapped> values() const {
        std::vector<Mapped> result;
        for (const auto& entry : _entries)
            result.push_back(entry.second);
        return result;
    }

    std::string toString() const { return Stringifier::process(*this); }

private:
    static const Key& checked(const Key& key, const std::string& operation) {
        // Decided at compile time: only a key type that can be dereferenced is tested, so an int
        // or std::string key passes straight through.
        if constexpr (requires { *key; }) {
            if (!key)
                throw std::invalid_argument("HashMap." + operation + "() failed. key can't be null");
        }
        return key;
    }

    std::map<Key, Mapped> _entries;
};

} // namespace fw
