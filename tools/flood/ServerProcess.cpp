#include "tools/flood/ServerProcess.h"

#include "platform/time/WallClock.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace flood {
namespace {

using platform::WallClock;

constexpr int BOSS_WITHIN_REACH = 2;
constexpr double START_PATIENCE_SECONDS = 30;
constexpr std::chrono::milliseconds EXIT_POLL{2};

/// Two ports that nobody holds now, and not the same: both probes stay open until each has its port. The server takes
/// them a moment later.
std::pair<int, int> freeLoopbackPorts() {
    std::array<int, 2> probes{socket(AF_INET, SOCK_STREAM, 0), socket(AF_INET, SOCK_STREAM, 0)};
    std::array<int, 2> ports{};
    bool bound = true;
    for (std::size_t index = 0; index < probes.size(); ++index) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bound = bound && probes[index] >= 0 && bind(probes[index], reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                getsockname(probes[index], reinterpret_cast<sockaddr*>(&address), &size) == 0;
        ports[index] = ntohs(address.sin_port);
    }
    for (const int probe : probes) {
        if (probe >= 0)
            close(probe);
    }
    if (!bound)
        throw std::runtime_error("no free loopback port");
    return {ports[0], ports[1]};
}

std::string readLine(int descriptor, double patience) {
    const double deadline = WallClock::realUptime() + patience;
    std::string line;
    char byte = 0;
    while (WallClock::realUptime() < deadline && read(descriptor, &byte, 1) == 1 && byte != '\n')
        line += byte;
    return line;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& program, const std::string& signingString) {
    std::string folder = (std::filesystem::temp_directory_path() / "whiskora-flood-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a data folder");
    _dataFolder = folder;
    const auto [gatewayPort, duelPortNumber] = freeLoopbackPorts();
    _duelPort = duelPortNumber;
    const std::string port = std::to_string(gatewayPort);
    const std::string duelPort = std::to_string(_duelPort);
    const std::string boss = std::to_string(BOSS_WITHIN_REACH);
    const std::string log = (_dataFolder / "server.log").string();

    std::array<int, 2> output{};
    if (pipe(output.data()) != 0)
        throw std::runtime_error("cannot open a pipe to the server");
    _pid = fork();
    if (_pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        if (std::freopen(log.c_str(), "w", stderr) == nullptr)
            std::_Exit(EXIT_FAILURE);
        close(output[0]);
        setenv("WHISKORA_SIGNING_STRING", signingString.c_str(), 1);
        execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), "--port", port.c_str(), "--duel-port",
              duelPort.c_str(), "--listen", "127.0.0.1", "--new-accounts-at-boss", boss.c_str(), nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    close(output[1]);
    const std::string line = _pid > 0 ? readLine(output[0], START_PATIENCE_SECONDS) : "";
    close(output[0]);
    if (!line.starts_with("gateway ")) {
        terminate(1);
        throw std::runtime_error("the server did not start: see " + log);
    }
    _gatewayUrl = line.substr(line.find(' ') + 1);
}

ServerProcess::~ServerProcess() {
    terminate(1);
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

double ServerProcess::residentMb(bool peak) const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    const std::string field = peak ? "VmHWM:" : "VmRSS:";
    for (std::string line; _pid > 0 && std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

std::optional<double> ServerProcess::terminate(double patience) {
    if (_pid <= 0)
        return 0.0;
    const double start = WallClock::realUptime();
    kill(_pid, SIGTERM);
    std::optional<double> took;
    int status = 0;
    while (!took && WallClock::realUptime() - start < patience) {
        if (waitpid(_pid, &status, WNOHANG) == _pid)
            took = WallClock::realUptime() - start;
        else
            std::this_thread::sleep_for(EXIT_POLL);
    }
    if (!took) {
        kill(_pid, SIGKILL);
        waitpid(_pid, &status, 0);
    }
    _endedAs = WIFEXITED(status) ? "exit_" + std::to_string(WEXITSTATUS(status))
                                 : "signal_" + std::to_string(WTERMSIG(status));
    _pid = -1;
    return took;
}

} // namespace flood
