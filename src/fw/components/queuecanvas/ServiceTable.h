#pragma once

#include "fw/Prelude.h"
#include "platform/data/Xml.h"

namespace platform {
class Context;
}

namespace fw {

/// Maps, in the context's injector, the adapters that the embedding parameters and the configuration's `services`
/// element name, and writes their addresses into `Consts`. The first mapping of each kind wins.
/// Throws `BFWError` for a save service that no cloud service precedes.
void mapServices(Context& context, const Xml& services);

} // namespace fw
