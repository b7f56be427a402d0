// Duel links on plain non-blocking sockets, for floods that need many of them from many addresses, each doing
// something of its own: they open without waiting, write what they are given and hand back the frames they read.
#pragma once

#include "platform/data/Bytes.h"
#include "rules/Frames.h"
#include "tools/flood/Background.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace flood {

class DuelLink {
public:
    DuelLink() = default;
    DuelLink(const DuelLink&) = delete;
    DuelLink& operator=(const DuelLink&) = delete;
    DuelLink(DuelLink&& other) noexcept;
    DuelLink& operator=(DuelLink&& other) noexcept;
    ~DuelLink() { close(); }

    /// Starts to connect from `from` without waiting; false when the socket could not even be made.
    bool open(int port, const std::string& from);
    bool isOpen() const { return _descriptor >= 0; }
    int descriptor() const { return _descriptor; }
    void close();

    /// Queued, and written as the socket takes it.
    void say(platform::ByteView bytes);
    bool hasUnsent() const { return _sent < _out.size(); }
    /// Writes what it can; returns the bytes written. A broken link is closed.
    std::size_t flush();
    /// Reads what has come; a link that the server closed is closed here too.
    std::vector<rules::Frame> read();

private:
    int _descriptor = -1;
    platform::Bytes _out;
    std::size_t _sent = 0;
    rules::FrameReader _frames;
};

/// Links on a thread of their own, each opened again a while after it closes. What each does is its behaviour's.
class Crowd {
public:
    struct Line {
        DuelLink link;
        std::string from;
        /// Logs in with it once open; never logs in when empty.
        std::string token;
        bool loggedIn = false;
        /// When it last opened.
        double openedAt = 0;
        double reopenAt = 0;
        /// Its behaviour's to use.
        long long progress = 0;
    };

    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual void heard(Line& /*line*/, const rules::Frame& /*frame*/) {}
        /// Once a turn for each open line, after what it heard.
        virtual void tick(Line& /*line*/, double /*now*/) {}
        /// Once a turn, before the lines.
        virtual void round(double /*now*/) {}
    };

    struct Figures {
        long opened = 0;
        /// Closed, by the server or by the behaviour.
        long closed = 0;
        long long bytesWritten = 0;
        /// Logged in when they stopped.
        int loggedIn = 0;
    };

    /// Starts at once; stops after `seconds` at the latest. Lines answer pings when `answersPings`.
    Crowd(int port, std::vector<Line> lines, Behaviour& behaviour, double seconds, double reopenSeconds,
          bool answersPings);

    /// Stops and tells what they did. Called twice, it tells the same.
    Figures stop();

private:
    void run();
    void serve(Line& line, double now);

    int _port;
    std::vector<Line> _lines;
    Behaviour& _behaviour;
    double _reopenSeconds;
    bool _answersPings;
    Figures _figures;
    /// Last, so that its thread has stopped before what it uses goes.
    Background _background;
};

/// Waits up to `milliseconds` for any of the open links to be readable, or writable when it has something to write.
void waitOn(const std::vector<DuelLink*>& links, int milliseconds);

/// The server's resident memory in megabytes, from /proc; 0 when it cannot be read.
double residentMegabytes(pid_t process);

} // namespace flood
