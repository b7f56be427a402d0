// How `whiskora-server` runs: the one loop, until the system asks it to stop.
#pragma once

namespace server {

/// Serves every socket and timer of the process until SIGINT or SIGTERM, then restores those signals' handling.
void serveUntilSignalled();

} // namespace server
