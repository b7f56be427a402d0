// Connections from many loopback addresses, each writing batch after batch, pipelined, and reading whatever comes
// back: a batch is made anew each time, so that every request may differ (a new name, another size).
#pragma once

#include "tools/flood/Background.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace flood {

class CrowdFlooders {
public:
    /// The next batch for the connection at `line`, the `serial`th that it sends.
    using Batch = std::function<std::string(std::size_t line, long serial)>;

    struct Figures {
        long answers = 0;
        /// Answered with 429.
        long refused = 0;
        /// How often the server closed one of them, after which it connected again.
        long closed = 0;
    };

    /// One connection for each of `from`, started at once; stops after `seconds` at the latest.
    CrowdFlooders(int port, std::vector<std::string> from, Batch batch, double seconds);

    Figures stop();

private:
    void run();

    int _port;
    std::vector<std::string> _from;
    Batch _batch;
    Figures _figures;
    /// Last, so that its threads have stopped before what they use goes.
    Background _background;
};

/// One answer to `request`, sent from `from` on a connection of its own.
struct Answer {
    int status = 0;
    std::string body;
};

/// None when no whole answer came within `patience`.
std::optional<Answer> askOnce(int port, const std::string& from, const std::string& request, double patience);

/// `request` so many times over.
std::string repeatedRequest(const std::string& request, int times);

} // namespace flood
