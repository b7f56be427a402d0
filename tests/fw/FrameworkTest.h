#pragma once

#include "fw/tools/loggers/Log.h"
#include "fw/tools/loggers/TraceLogger.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/Report.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "tests/support/TemporaryFolder.h"

#include <sstream>

namespace fw {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Empty content and data folders, a simulated clock, and a record of what was logged and reported.
class FrameworkTest : public testing::Test {
protected:
    static constexpr std::int64_t START_MS = 1'394'010'420'000;

    FrameworkTest() {
        Folders::setContent(content.path());
        Folders::setData(data.path());
        WallClock::simulate(START_MS);
        SystemProperties::probeUrl = "http://127.0.0.1:1/";
        Log::addLogger(std::make_shared<TraceLogger>(logged));
        problems().add([&reports = reported](Problem, const std::string& detail) { reports.push_back(detail); });
    }

    void write(const std::string& path, std::string_view text) const {
        ASSERT_TRUE(saveFile(content.path() / path, asBytes(text)));
    }

    /// One second of silence: 48 kHz frames of 24 ms.
    void writeSound(const std::string& path) const {
        std::string frame = "\xFF\xFB\x14\xC0";
        frame.resize(96);
        std::string mp3;
        for (int i = 0; i < 42; ++i)
            mp3 += frame;
        write(path, mp3);
    }

    /// An Android phone whose properties have been gathered.
    static DeviceProfile& startPhone() {
        Device& device = Device::install(DeviceProfile::of(DeviceKind::Android));
        SystemProperties::initialize(&Display::overlay());
        Loop::settle();
        return device.profile();
    }

    /// Lets enough time pass for the framework to notice.
    static void setOnline(bool online) {
        Device::current().profile().networkInterfaces->front().active = online;
        WallClock::advance(11);
    }

    test::TemporaryFolder content;
    test::TemporaryFolder data;
    std::ostringstream logged;
    std::vector<std::string> reported;
};

} // namespace fw
