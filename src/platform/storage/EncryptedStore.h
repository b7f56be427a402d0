// Named items in the data folder, sealed with AES-256-GCM under a random key made once per install.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

#include <optional>

namespace platform {

class EncryptedStore {
public:
    /// Nothing for an item never stored. One that was altered or damaged is set aside and reads as nothing too.
    static std::optional<Bytes> getItem(std::string_view name);

    /// Replaces the item in one step: there is no need to remove it first, and a crash between the two would lose it.
    static Status setItem(std::string_view name, ByteView content);

    static void removeItem(std::string_view name);

    /// For an item that opens well but whose content its owner cannot use.
    static void setItemAside(std::string_view name, std::string_view reason);
};

} // namespace platform
