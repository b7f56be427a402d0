/*
 * Reads short scores from text, mixes them and measures the samples: pitch, loudness, the seam of
 * a loop and the length of the encoded MP3. The last test puts the score files under content/sound
 * through the same measures of peak and loudness.
 */
#include "platform/audio/Mp3.h"
#include "tools/bake/Files.h"
#include "tools/bake/sound/Mp3Encoder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

Score scoreOf(const std::string& text) {
    Score score;
    score.read("voice v sine envelope=0.01:9:1:0.01 reverb=0\n" + text, "test.score");
    return score;
}

// `max` compares by absolute value but returns the sample with its sign, hence the second `abs`.
// The span must not be empty.
float peakOf(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Slides a window of a fifth of a second: the newest square is added and the one that leaves is
// taken off. Silence gives minus infinity.
double decibelsOfLoudestStretch(const Samples& samples) {
    constexpr std::size_t STRETCH = SAMPLE_RATE / 5;
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= STRETCH ? samples[i - STRETCH] * samples[i - STRETCH] : 0);
        loudest = std::max(loudest, energy);
    }
    return 10 * std::log10(loudest / STRETCH);
}

TEST(ScoreTest, PhrasesAreRepeatedTransposedAndTimed) {
    const Score score = scoreOf("tempo 120\nswing 0.6\nphrase p A4:0.5 - C5+Eb5:1*0.5\nplay v 4 2@p-12\n  F#4");
    std::vector<std::array<double, 4>> notes;
    for (const Score::Note& note : score.notes)
        notes.push_back({note.pitch, note.beat, note.beats, note.strength});
    // A4 counts as 0, so an octave down it is -12, and C5 and Eb5 (3 and 6) become -9 and -6. With
    // its rest the phrase is two beats long, so the repeat starts at 6 and F#4 follows at 8,
    // untransposed.
    const std::vector<std::array<double, 4>> expected{{-12, 4, 0.5, 1}, {-9, 5, 1, 0.5}, {-6, 5, 1, 0.5},
                                                      {-12, 6, 0.5, 1}, {-9, 7, 1, 0.5}, {-6, 7, 1, 0.5},
                                                      {-3, 8, 1, 1}};
    EXPECT_EQ(notes, expected);
    // At tempo 120 four beats take 2 s, and the swung first half of the next takes 0.6 of its 0.5
    // s: 2.3 in all.
    EXPECT_DOUBLE_EQ(score.secondsAt(4.5), 2.3);
}

TEST(MixTest, ANoteIsInTuneAndAsLoudWhateverItsVoicesGain) {
    const Samples soft = mixScore(scoreOf("voice v gain=0.01\nplay v 0 A4"))[0];
    const Samples loud = mixScore(scoreOf("voice v gain=50\nplay v 0 A4"))[0];
    EXPECT_NEAR(decibelsOfLoudestStretch(soft), decibelsOfLoudestStretch(loud), 0.01);
    int turns = 0;
    // Upward zero crossings in one second give the pitch in hertz.
    for (std::size_t i = 1; i < SAMPLE_RATE; ++i)
        turns += soft[i - 1] < 0 && soft[i] >= 0;
    EXPECT_NEAR(turns, 440, 1);
}

TEST(MixTest, WhatRingsOnAfterALoopIsHeardAtItsStart) {
    const Stereo loop = mixScore(scoreOf("loop 1\nvoice v envelope=0.01:9:1:0.3\nplay v 0.5 A2:0.5"));
    ASSERT_EQ(loop[0].size(), SAMPLE_RATE);
    // The note starts halfway and ends with the loop, so what sounds in the first 500 samples is
    // its release carried round.
    EXPECT_GT(peakOf(std::span(loop[0]).first(500)), 0.9 * peakOf(loop[0]));
    EXPECT_NEAR(loop[0].front(), loop[0].back(), 0.02 * peakOf(loop[0]));
    EXPECT_NEAR(mp3Seconds(encodeMp3(loop)), 1, 0.1);
}

TEST(SlowShippedSounds, AreEvenlyLoudAndNeitherClipNorClick) {
    const auto files = listFiles("content/sound", ".score");
    ASSERT_THAT(files, testing::Not(testing::IsEmpty()));
    for (const Path& file : files) {
        SCOPED_TRACE(file);
        Score score;
        // The voices go first into the same score, so that the file read after them can play them.
        score.read(readFile("content/sound/orchestra.voices"), "orchestra.voices");
        score.read(readFile(file), file);
        const Samples left = mixScore(score)[0];
        EXPECT_LE(peakOf(left), MIX_CEILING);
        EXPECT_NEAR(decibelsOfLoudestStretch(left) - score.loudness, -18, 4);
        EXPECT_NEAR(left.front(), left.back(), 0.01);
    }
}

} // namespace
} // namespace bake
