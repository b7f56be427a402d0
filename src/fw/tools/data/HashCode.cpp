/*
 * Numbers keys from one running counter, which getKey and nextKey both advance. An object's key is
 * looked up by its weak pointer, so it stays the same for as long as the object lives.
 */
#include "fw/tools/data/HashCode.h"

#include "platform/ProcessState.h"
#include <map>

namespace fw {
namespace {

std::uint32_t counter = 0;
// Ordering by owner, not address, keeps an expired entry in its place and stops a new object at a
// reused address from inheriting the old key.
std::map<Weak<const Object>, std::string, std::owner_less<>> assignedKeys;
const bool kept = (platform::ProcessState::keep(counter, assignedKeys), true);

} // namespace

std::string HashCode::getKey(const Object& obj) {
    if (!hasKey(obj)) {
        // Dead objects' entries are swept only here, when a new key is about to be stored.
        std::erase_if(assignedKeys, [](const auto& entry) { return entry.first.expired(); });
        assignedKeys[obj.weak_from_this()] = nextKey();
    }
    return assignedKeys[obj.weak_from_this()];
}

bool HashCode::hasKey(const Object& obj) {
    return assignedKeys.contains(obj.weak_from_this());
}

std::string HashCode::nextKey() {
    return PREFIX + std::to_string(counter++);
}

std::string HashCode::previewNextKey() {
    return PREFIX + std::to_string(counter);
}

} // namespace fw
