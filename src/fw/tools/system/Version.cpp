#include "fw/tools/system/Version.h"

#include "fw/tools/text/UtilsString.h"

#include <algorithm>
#include <vector>

namespace fw {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNumber(const std::string& part) {
    return isDigit(part.front());
}

/// The runs of digits and the runs of letters, in lower case.
std::vector<std::string> partsOf(std::string_view version) {
    std::vector<std::string> parts;
    bool separated = true;
    for (const char c : UtilsString::toLowerCase(version)) {
        if (UtilsString::contains(".+-_ ", {&c, 1})) {
            separated = true;
            continue;
        }
        if (separated || isDigit(c) != isNumber(parts.back())) {
            parts.emplace_back();
        }
        parts.back() += c;
        separated = false;
    }
    return parts;
}

std::strong_ordering compareParts(std::string left, std::string right) {
    if (isNumber(left) != isNumber(right)) {
        return isNumber(left) <=> isNumber(right);
    }
    if (isNumber(left)) {
        // Padded numbers of any length order as text does. So do "alpha", "beta" and "rc".
        const size_t width = std::max(left.size(), right.size());
        left.insert(0, width - left.size(), '0');
        right.insert(0, width - right.size(), '0');
    }
    return left <=> right;
}

} // namespace

std::strong_ordering compareVersions(std::string_view left, std::string_view right) {
    const auto lefts = partsOf(left);
    const auto rights = partsOf(right);
    const size_t shared = std::min(lefts.size(), rights.size());
    for (size_t i = 0; i < shared; ++i) {
        if (const auto order = compareParts(lefts[i], rights[i]); order != 0) {
            return order;
        }
    }
    // One more number makes a version newer, one more word makes it a preview.
    const auto extra = [shared](const auto& parts) {
        return parts.size() == shared ? 0 : isNumber(parts[shared]) ? 1 : -1;
    };
    return extra(lefts) <=> extra(rights);
}

} // namespace fw
