/*
 * Renders the notes of a score into two channels, adds the echoes of a room, filters out the
 * rumble and sets the level. A looping score is folded into a ring before its loudness is
 * measured, so that the folded tail counts. Any other is levelled by its loudest moment and
 * trimmed afterwards, since what counts as inaudible depends on the final level.
 */
#include "tools/bake/sound/Mix.h"

#include "tools/bake/sound/ResonantFilter.h"

#include <numeric>
#include <tuple>

namespace bake {

namespace {

constexpr double EFFECT_DECIBELS = -17;
constexpr double MUSIC_DECIBELS = -26;
constexpr double LOUDNESS_WINDOW = 0.2;
constexpr float INAUDIBLE = 0.002F;
constexpr double FADE_SECONDS = 0.03;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

// For amplitudes, so -20 decibels give 0.1.
double ratioOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// Lengthens the track with silence where the sound reaches past its end, and adds to what is
// there.
void add(Samples& track, const Samples& sound, std::size_t start, double gain) {
    track.resize(std::max(track.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        track[start + i] += static_cast<float>(gain * sound[i]);
}

// Gives what the voices send into the room.
Samples playNotes(const Score& score, Stereo& mix) {
    Samples sent;
    // Sounds already played, by voice, pitch and length in samples. Gain and pan are left out of
    // the key, as they are applied while mixing.
    std::map<std::tuple<std::string, double, std::size_t>, Samples> played;
    for (const Score::Note& note : score.notes) {
        const Voice& voice = score.voices.at(note.voice);
        const double start = score.secondsAt(note.beat);
        // Taken as a difference of two times, because with swing the same number of beats lasts
        // longer or shorter depending on where it starts.
        const double held = score.secondsAt(note.beat + note.beats) - start;
        Samples& sound = played[{note.voice, note.pitch, samplesIn(held)}];
        if (sound.empty())
            sound = voice.play(note.pitch, held);
        const double gain = voice.gain * note.strength;
        // The squares of both factors add up to 2 for any pan, so a voice keeps its power as it
        // moves. The pan must lie from -1 to 1 or a root fails.
        add(mix[0], sound, samplesIn(start), gain * std::sqrt(1 - voice.pan));
        add(mix[1], sound, samplesIn(start), gain * std::sqrt(1 + voice.pan));
        add(sent, sound, samplesIn(start), gain * voice.reverb);
    }
    return sent;
}

// Eight echoes of unrelated lengths feed each other, duller at every turn.
void addRoom(Stereo& mix, Samples sent, double seconds) {
    constexpr std::array<std::size_t, 8> DELAYS{587, 773, 1013, 1259, 1531, 1823, 2161, 2539};
    constexpr double BRIGHTNESS = 0.6;
    struct Echo {
        std::vector<double> line;
        double loss;
        double heard = 0;
    };
    std::vector<Echo> echoes;
    // The loss per turn fits the length of the line, so all fade by 60 decibels in `seconds`. In a
    // room of 2 seconds, a line of 0.05 seconds loses 1.5 decibels in each of 40 turns.
    for (const std::size_t delay : DELAYS)
        echoes.push_back(
            {std::vector<double>(delay), ratioOf(-60 * static_cast<double>(delay) / SAMPLE_RATE / seconds)});

    // The send is as long as the channels, since every note is added to all three, so this only
    // lengthens them.
    sent.resize(sent.size() + samplesIn(1.5 * seconds));
    for (Samples& channel : mix)
        channel.resize(sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        double sum = 0;
        // Reads what was written one delay ago and smooths it. All lines must be read and summed
        // before the next loop overwrites them.
        for (Echo& echo : echoes)
            sum += echo.heard += BRIGHTNESS * (echo.loss * echo.line[i % echo.line.size()] - echo.heard);
        for (std::size_t e = 0; e < echoes.size(); ++e) {
            const double sign = e / 2 % 2 == 0 ? 1 : -1;
            mix[e % 2][i] += static_cast<float>(echoes[e].heard / 2);
            // Taking off a quarter of the sum mixes the lines but keeps their energy: a lone 1
            // becomes 0.75 there and -0.25 in the seven others, whose squares add up to 1. Only
            // the loss and the smoothing let the sound die.
            echoes[e].line[i % DELAYS[e]] = sign * sent[i] + echoes[e].heard - 2 * sum / DELAYS.size();
        }
    }
}

Samples highPassed(Samples samples, double hertz) {
    ResonantFilter filter;
    filter.tune(hertz, 0.6);
    for (float& sample : samples)
        sample = static_cast<float>(filter.next(sample).high);
    return samples;
}

// What rings on after the end is heard under the beginning, as it is on every turn but the first.
void closeRing(Samples& channel, std::size_t length) {
    // The remainder lets a tail run round more than once: with a length of 100, sample 250 lands
    // on 50. A shorter channel is filled up with silence.
    for (std::size_t i = length; i < channel.size(); ++i)
        channel[i % length] += channel[i];
    channel.resize(length);
}

// The strength of the loudest stretch, weighted as the ear hears it: less of the bass and more of the treble.
double loudnessOf(const Stereo& mix, std::size_t window) {
    // The silence in front lets a window start before the sound, so one shorter than the window is
    // measured too.
    std::vector<double> energy(mix[0].size() + window);
    for (const Samples& channel : mix) {
        const Samples body = highPassed(channel, 90);
        const Samples treble = highPassed(channel, 1500);
        for (std::size_t i = 0; i < channel.size(); ++i)
            energy[i + window] += (body[i] * body[i] + 1.5 * treble[i] * treble[i]) / 2;
    }
    std::partial_sum(energy.begin(), energy.end(), energy.begin());
    double loudest = 0;
    // A difference of two running sums is the energy within one window. If the window is as long
    // as the mix, the last one covers it all.
    for (std::size_t i = window; i < energy.size(); ++i)
        loudest = std::max(loudest, energy[i] - energy[i - window]);
    return std::sqrt(loudest / static_cast<double>(window));
}

void setLoudness(Stereo& mix, double decibels, std::size_t window) {
    float peak = 0;
    for (const Samples& channel : mix)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    // Silence has no loudness to divide by.
    if (peak == 0)
        return;
    // The peak may hold the gain down: with a peak of 0.9 it is at most 0.8, however quiet the
    // rest. The clamp then catches mere rounding.
    const double gain = std::min<double>(ratioOf(decibels) / loudnessOf(mix, window), MIX_CEILING / peak);
    for (Samples& channel : mix)
        for (float& sample : channel)
            sample = std::clamp(static_cast<float>(sample * gain), -MIX_CEILING, MIX_CEILING);
}

void trimTail(Stereo& mix) {
    std::size_t end = mix[0].size();
    while (end > 0 && std::max(std::abs(mix[0][end - 1]), std::abs(mix[1][end - 1])) < INAUDIBLE)
        --end;
    const std::size_t fade = samplesIn(FADE_SECONDS);
    for (Samples& channel : mix) {
        // May cut the tail or extend it with silence. The fade ends at exactly 0, so the sound
        // stops without a click.
        channel.resize(end + fade);
        for (std::size_t i = 0; i < fade; ++i)
            channel[end + i] *= static_cast<float>(fade - 1 - i) / static_cast<float>(fade);
    }
}

} // namespace

Stereo mixScore(const Score& score) {
    constexpr double RUMBLE_HERTZ = 30;
    Stereo mix;
    // playNotes() fills the mix before addRoom() starts, as its result is an argument.
    addRoom(mix, playNotes(score, mix), score.room);
    // Done before the ring is closed: the filter starts from silence, which would leave a seam in
    // a finished ring.
    for (Samples& channel : mix)
        channel = highPassed(std::move(channel), RUMBLE_HERTZ);
    if (score.loop > 0) {
        for (Samples& channel : mix)
            closeRing(channel, samplesIn(score.secondsAt(score.loop)));
        // The window is the whole ring, so music is levelled by its average and not by its loudest
        // moment.
        setLoudness(mix, MUSIC_DECIBELS + score.loudness, mix[0].size());
    } else {
        setLoudness(mix, EFFECT_DECIBELS + score.loudness, samplesIn(LOUDNESS_WINDOW));
        trimTail(mix);
    }
    return mix;
}

} // namespace bake
