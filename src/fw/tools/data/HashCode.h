#pragma once

#include "fw/Prelude.h"

namespace fw {

/// Running keys, handed out fresh or once for each object. A key keeps no object alive.
class HashCode {
public:
    static constexpr const char* PREFIX = "KEY";

    static std::string getKey(const Object& obj);
    static bool hasKey(const Object& obj);

    static std::string nextKey();
    /// What `nextKey` would give.
    static std::string previewNextKey();
};

} // namespace fw
