// A `whiskora-server` of its own, in a child process on loopback ports, with a fresh data folder and signing string.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace flood {

class ServerProcess {
public:
    /// Throws when the server cannot be started or never says where it listens.
    ServerProcess(const std::filesystem::path& program, const std::string& signingString);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& gatewayUrl() const { return _gatewayUrl; }
    int duelPort() const { return _duelPort; }
    pid_t pid() const { return _pid; }
    /// Where the server keeps its store, "server.db".
    const std::filesystem::path& dataFolder() const { return _dataFolder; }

    /// The server's resident memory in MB now, or the most it has held since it started; 0 once it has ended.
    double residentMb(bool peak = false) const;

    /// Sends SIGTERM and returns the seconds until the process ended; none when it outlived `patience` and was killed.
    std::optional<double> terminate(double patience);
    /// How the process ended, once it has: "exit_0", "exit_1", "signal_11" and so on.
    const std::string& endedAs() const { return _endedAs; }

private:
    std::filesystem::path _dataFolder;
    pid_t _pid = -1;
    int _duelPort = 0;
    std::string _gatewayUrl;
    std::string _endedAs;
};

} // namespace flood
