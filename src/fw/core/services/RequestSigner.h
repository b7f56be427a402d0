#pragma once

#include "fw/Prelude.h"

namespace fw {

/// Makes the query that signs a call: a time stamp, and the digest of that stamp and the shared signing string.
/// Each service has a signer of its own, whose stamps rise strictly even when the clock stands or goes back.
class RequestSigner {
public:
    /// Replaces the installation's signing string, for every signer.
    static void setSigningString(std::string signingString);

    /// What to append to `url`: "?sid=0&t=…&h=…", or "&t=…&h=…" when it has a query already.
    std::string nextQuery(std::string_view url);
    /// Only "t=…&h=…".
    std::string nextSignature();

private:
    std::int64_t _oldTimeStamp = 0;
};

} // namespace fw
