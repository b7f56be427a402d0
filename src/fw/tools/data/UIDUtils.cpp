/*
 * Hashes a seed of time, device description, random number and running key, then deals the hash's
 * digits into a pattern. Characters other than a capital X are copied as they stand.
 */
#include "fw/tools/data/UIDUtils.h"

#include "fw/tools/data/HashCode.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/data/Digest.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"

#include <limits>

namespace fw {

std::string UIDUtils::generate(std::string_view pattern) {
    // The running key differs at each call, so two calls within one millisecond still get
    // different seeds.
    const std::string seed = std::to_string(WallClock::nowMs()) + Device::current().capabilities().description() +
                             numberToText(Random::shared().real() * std::numeric_limits<double>::max()) +
                             HashCode::nextKey();
    const std::string digits = UtilsString::toUpperCase(sha1Hex(seed));

    std::string identifier;
    // The default pattern takes 32 digits and leaves the last 8 unused.
    std::size_t taken = 0;
    for (const char c : pattern) {
        if (c != 'X')
            identifier += c;
        else if (taken < digits.size())
            identifier += digits[taken++];
    }
    return identifier;
}

} // namespace fw
