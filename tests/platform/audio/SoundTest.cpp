/*
 * Checks when playbacks end and what the mixer puts out, using a tone that the lame encoder makes
 * for each test. The first test runs without an audio device and follows the completion callbacks
 * through the loop. The second lets SDL write the mix to a file and measures its samples.
 */
#include "platform/audio/Sound.h"
#include "platform/audio/Mixer.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "tests/support/TemporaryFolder.h"

#include <thread>

namespace platform {
namespace {

constexpr int RATE = 44100;

/// Makes "tone.mp3": half a second of silence, then half a second of tone.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // One second of mono samples, with zeros in the first half, so that the output tells
        // whether a start offset was kept.
        std::vector<std::int16_t> wave(RATE);
        for (int at = RATE / 2; at < RATE; ++at)
            wave[at] = static_cast<std::int16_t>(16000 * std::sin(at * 0.06));
        ASSERT_TRUE(
            saveFile(folder.path() / "tone.raw", {reinterpret_cast<std::uint8_t*>(wave.data()), wave.size() * 2}));
        // The raw file has no header, so its rate and single channel are passed as options. The
        // title adds an ID3 tag in front of the sound, which the decoder has to get past.
        const auto command = fmt::format(
            "cd '{}' && lame --quiet -r -m m -s 44.1 --tt tone --add-id3v2 tone.raw tone.mp3", folder.path().string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        Folders::setContent(folder.path());
    }

    test::TemporaryFolder folder;
};

TEST_F(Sounds, PlaybacksEndOnTimeWithoutADevice) {
    Loop::runFor(0);
    std::string ended;
    const auto sound = Sound::load("tone.mp3");
    sound->play()->setOnComplete([&] { ended += "whole "; });
    // Starting at 600 ms leaves about 0.4 seconds, so this ends before the whole sound. Two rounds
    // take about two seconds and end last.
    sound->play(600)->setOnComplete([&] { ended += "tail "; });
    sound->play(0, 2)->setOnComplete([&] { ended += "twice "; });
    const auto stopped = sound->play();
    stopped->setOnComplete([&] { ended += "stopped "; });
    // Raw samples are no MP3. The error callback comes first, and the playback still completes, so
    // whoever waits for it goes on.
    Sound::load(
        "tone.raw", [] { FAIL(); }, [&] { ended += "error "; })
        ->play()
        ->setOnComplete([&] { ended += "failed "; });

    Loop::runFor(0.3);
    EXPECT_EQ(ended, "error failed ");
    EXPECT_NEAR(sound->seconds(), 1, 0.1);
    // A stopped playback does not count as complete: "stopped" never appears.
    stopped->stop();
    Loop::runFor(1.2);
    EXPECT_EQ(ended, "error failed tail whole ");
    Loop::runFor(1);
    EXPECT_EQ(ended, "error failed tail whole twice ");
}

TEST_F(Sounds, TheMixHasTheOffsetVolumeAndPanThatWereAskedFor) {
    const auto mix = folder.path() / "mix.raw";
    // SDL reads both variables when the device is opened, so they must be set before that.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
    ASSERT_TRUE(Mixer::open());
    const auto sound = *Sound::decode("tone", *readFile(folder.path() / "tone.mp3"));
    Mixer::setTransform({.volume = 0.5});
    // 550 ms lies just past the silence. Both volumes multiply, so a peak of 16000 becomes 16000 *
    // 0.5 * 0.5 = 4000, and the pan of 1 puts it on the right alone.
    sound->play(550, 0, {.volume = 0.5, .pan = 1});
    // A fifth of a second more of mix: from the start of the sound, it would still be silent.
    const auto enough = std::filesystem::file_size(mix) + RATE * 4 / 5;
    while (std::filesystem::file_size(mix) < enough)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Mixer::close();

    const Bytes bytes = *readFile(mix);
    std::array<int, 2> peaks{};
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        // Samples alternate between left and right: bytes 0 and 1 belong to the left, 2 and 3 to
        // the right.
        int& peak = peaks[at / 2 % 2];
        peak = std::max<int>(peak, static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
    }
    EXPECT_EQ(peaks[0], 0);
    EXPECT_NEAR(peaks[1], 4000, 500);
}

} // namespace
} // namespace platform
