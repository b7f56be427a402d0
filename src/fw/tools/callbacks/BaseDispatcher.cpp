/*
 * Empties the signal along with the event listeners, and also at tear-down.
 */
#include "fw/tools/callbacks/BaseDispatcher.h"

namespace fw {

void BaseDispatcher::removeListeners() {
    signal.removeAll();
    removeEventListeners();
}

void BaseDispatcher::tearDown() {
    signal.removeAll();
    EventDispatcher::tearDown();
}

} // namespace fw
