/*
 * Builds the signed part of a query from a millisecond stamp and a signing string that all signers
 * share. That string is loaded on first use, unless `setSigningString` supplied one before.
 */
#include "fw/core/services/RequestSigner.h"

#include "fw/tools/loggers/Log.h"
#include "platform/storage/SigningString.h"
#include "platform/time/WallClock.h"

#include "platform/ProcessState.h"
#include <algorithm>

namespace fw {
namespace {

std::optional<std::string> sharedString;
const bool kept = (platform::ProcessState::keep(sharedString), true);

const std::string& currentSigningString() {
    if (!sharedString) {
        const auto loaded = loadSigningString();
        if (!loaded)
            Log::e("Error : calls cannot be signed -> " + loaded.error(), typeid(RequestSigner));
        // A failed load leaves an empty string here, so later calls neither load nor log the error
        // again.
        sharedString = loaded.valueOr("");
    }
    return *sharedString;
}

} // namespace

void RequestSigner::setSigningString(std::string signingString) {
    sharedString = std::move(signingString);
}

std::string RequestSigner::nextQuery(std::string_view url) {
    return (url.find('?') == url.npos ? "?sid=0&" : "&") + nextSignature();
}

std::string RequestSigner::nextSignature() {
    // Keeps stamps rising: with 1000 stored and the clock at 990, the next stamp is 1001.
    _oldTimeStamp = std::max(WallClock::nowMs(), _oldTimeStamp + 1);
    const std::string stamp = std::to_string(_oldTimeStamp);
    return "t=" + stamp + "&h=" + signStamp(stamp, currentSigningString());
}

} // namespace fw
