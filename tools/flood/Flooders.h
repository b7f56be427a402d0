// Logged-in duel clients that write the same messages over and over, or that hold their links and answer pings as a
// game does. They run on a thread of their own, on plain sockets, so that the measuring side's loop never waits for
// them.
#pragma once

#include "platform/data/Bytes.h"
#include "tools/flood/Background.h"

#include <string>
#include <vector>

namespace flood {

class Flooders {
public:
    struct Plan {
        std::vector<std::string> tokens;
        /// The address that each connects from, such as "127.0.2.1"; 127.0.0.1 for those left out.
        std::vector<std::string> from;
        /// Written again and again once logged in; nothing when empty.
        platform::Bytes burst;
        /// Reads what comes and answers each ping; otherwise it never reads a byte.
        bool answersPings = false;
    };

    struct Figures {
        long long bytesWritten = 0;
        /// How often the server closed one of them, after which it logged in again.
        int dropped = 0;
        /// Logged in when they stopped; known only of those that read.
        int held = 0;
    };

    /// Starts at once; stops after `seconds` at the latest.
    Flooders(int duelPort, Plan plan, double seconds);

    /// Stops and tells what they did.
    Figures stop();

private:
    struct Line;

    void run();
    void open(Line& line, std::size_t index);
    void write(Line& line);
    void read(Line& line);
    void drop(Line& line, double now);

    int _port;
    Plan _plan;
    Figures _figures;
    /// Last, so that its threads have stopped before what they use goes.
    Background _background;
};

/// `rounds` times the messages, one after the other: enough for one write to fill what the kernel will take.
platform::Bytes repeated(const std::vector<platform::Bytes>& messages, int rounds);

} // namespace flood
