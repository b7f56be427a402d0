// Logged-in duel clients that ask for a boss's room and leave it, over and over, and never read a byte. They run on a
// thread of their own, on plain sockets, so that the measuring side's loop never waits for them.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace flood {

class Flooders {
public:
    struct Figures {
        long long bytesWritten = 0;
        /// How often the server closed one of them, after which it logged in again.
        int dropped = 0;
    };

    /// Starts at once; stops after `seconds` at the latest.
    Flooders(int duelPort, std::vector<std::string> tokens, double seconds);
    Flooders(const Flooders&) = delete;
    Flooders& operator=(const Flooders&) = delete;
    ~Flooders();

    /// Stops and tells what they did.
    Figures stop();

private:
    void run(double seconds);

    int _port;
    std::vector<std::string> _tokens;
    std::atomic<bool> _stopping = false;
    Figures _figures;
    std::thread _thread;
};

} // namespace flood
