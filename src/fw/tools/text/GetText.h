#pragma once

#include "fw/Prelude.h"
#include "platform/data/Result.h"

namespace fw {

/// Translations from compiled gettext catalogues (".mo"), for applications that list some in their configuration.
class GetText {
public:
    /// A damaged catalogue adds nothing.
    static Status addCatalogue(ByteView catalogue);

    /// The message itself when no catalogue holds it.
    static std::string translate(const std::string& message);
};

} // namespace fw
