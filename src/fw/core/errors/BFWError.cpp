/*
 * Builds the two exceptions of the framework: BFWError logs its message while it is constructed,
 * whereas BFWAbstractError makes no log call itself.
 */
#include "fw/core/errors/BFWError.h"

#include "fw/tools/loggers/Log.h"

namespace fw {

BFWError::BFWError(const std::string& message) : runtime_error(message) {
    Log::e(message, this);
}

BFWAbstractError::BFWAbstractError(const StringifierTarget& target)
    : logic_error(Stringifier::process(target) + " is abstract class. Methods must be overridded.") {}

} // namespace fw
