/*
 * Holds the process's crash reporter and, on anything but a desktop, creates a recording one on
 * first request if none is installed.
 */
#include "platform/device/CrashReporter.h"

#include "platform/ProcessState.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

Ref<CrashReporter>& installed() {
    static ProcessWide<Ref<CrashReporter>> reporter;
    return *reporter;
}

} // namespace

CrashReporter* CrashReporter::current() {
    if (!installed() && Device::current().kind() != DeviceKind::Desktop)
        installed() = make<RecordingCrashReporter>();
    return installed().get();
}

// Replaces any earlier reporter, including one that `current` made.
void CrashReporter::install(Ref<CrashReporter> reporter) {
    installed() = std::move(reporter);
}

} // namespace platform
