/*
 * Writes an event out as text by way of `Stringifier`.
 */
#include "core/EventBasicGpu.h"

#include "fw/tools/data/Stringifier.h"

namespace core {

std::string EventBasicGpu::toString() const {
    return Stringifier::process(*this);
}

} // namespace core
