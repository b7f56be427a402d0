#include "platform/device/CommandLine.h"
#include "tools/bench/Bench.h"

int main(int argc, char** argv) {
    platform::CommandLine commandLine("whiskora-bench",
                                      "Measures Whiskora's frames, memory and idle cost against a bare window's.");
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;
    return bench::run(commandLine.options());
}
