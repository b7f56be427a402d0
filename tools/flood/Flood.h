// `whiskora-flood`: starts a real server on loopback, measures an honest player's calls and duel, then again while
// one kind of flood comes from 127.0.0.1, and last how long the server takes to stop on SIGTERM during the flood. The
// honest player calls from 127.0.0.2 and the honest duellists play from 127.0.0.3 and 127.0.0.4. It prints one
// "name value" line a figure.
#pragma once

#include <filesystem>
#include <string>

namespace flood {

struct FloodOptions {
    std::filesystem::path server;
    /// One of `floodKinds()`.
    std::string kind = "rooms";
    int clients = 100;
    /// The longest that the flood may last, whatever happens.
    double seconds = 60;
};

/// Returns the exit code.
int run(const FloodOptions& options);

} // namespace flood
