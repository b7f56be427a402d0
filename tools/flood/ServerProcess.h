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

    /// Sends SIGTERM and returns the seconds until the process ended; none when it outlived `patience` and was killed.
    std::optional<double> terminate(double patience);

private:
    std::filesystem::path _dataFolder;
    pid_t _pid = -1;
    int _duelPort = 0;
    std::string _gatewayUrl;
};

} // namespace flood
