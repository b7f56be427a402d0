#include "tools/play/CrashNote.h"

#include <unistd.h>

#include <csignal>

namespace play {
namespace {

/// Each of these comes again once its handler has returned.
constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGABRT, SIGFPE};

// Plain memory, because a signal handler may not allocate.
char noteText[512];
std::size_t noteLength = 0;
struct sigaction formerActions[NSIG];

void onFatalSignal(int signal) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, noteText, noteLength);
    sigaction(signal, &formerActions[signal], nullptr);
}

bool installHandlers() {
    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : FATAL_SIGNALS) {
        sigaction(signal, &action, &formerActions[signal]);
    }
    return true;
}

} // namespace

void setCrashNote(std::string_view note) {
    [[maybe_unused]] static const bool installed = installHandlers();
    noteLength = note.copy(noteText, sizeof noteText);
}

} // namespace play
