/*
 * Turns a score's setting words into the numbers of a voice, then renders a note of that voice as
 * samples. `Voice::set` finds a setting's target fields through `fieldsOf` and writes the parsed
 * values into them. `Voice::play` makes one `Note` and asks it for samples in order of time,
 * because the note carries its phase, noise and filter from one sample to the next. Each sample
 * passes from pitch to tone, filter, drive and envelope.
 */
#include "tools/bake/sound/Voice.h"

#include "tools/bake/Words.h"
#include "tools/bake/sound/ResonantFilter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace bake {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double A4 = 440;
// Seconds. The floor under ramps and decays, so that a length of zero never divides by zero.
constexpr double SHORTEST_RAMP = 0.001;

const std::map<std::string, Voice::Wave> WAVES{{"sine", Voice::Wave::Sine},
                                               {"triangle", Voice::Wave::Triangle},
                                               {"saw", Voice::Wave::Saw},
                                               {"square", Voice::Wave::Square},
                                               {"noise", Voice::Wave::Noise}};
const std::map<std::string, Voice::Pass> PASSES{
    {"lowpass", Voice::Pass::Low}, {"bandpass", Voice::Pass::Band}, {"highpass", Voice::Pass::High}};

// Where the numbers of a setting go, in their order. None for a name that is no such setting.
std::vector<double*> fieldsOf(Voice& voice, const std::string& name) {
    // The pointers lead into the voice itself. Each "partial" adds an overtone, and its pointers
    // hold only until the vector grows again.
    const auto overtone = [](Voice::Overtone& tone) { return std::vector{&tone.ratio, &tone.strength, &tone.decay}; };
    if (name == "partial")
        return overtone(voice.partials.emplace_back());
    // A voice has one filter, so a later filter word replaces an earlier one.
    if (PASSES.contains(name)) {
        voice.filter.pass = PASSES.at(name);
        return {&voice.filter.from, &voice.filter.to, &voice.filter.seconds, &voice.filter.resonance};
    }
    std::map<std::string, std::vector<double*>> fields{
        {"fm", overtone(voice.modulator)},
        {"detune", {&voice.detune}},
        {"envelope", {&voice.attack, &voice.decay, &voice.sustain, &voice.release}},
        {"bend", {&voice.bend.semitones, &voice.bend.decay}},
        {"glide", {&voice.glide}},
        {"vibrato", {&voice.vibrato.rate, &voice.vibrato.depth}},
        {"tremolo", {&voice.tremolo.rate, &voice.tremolo.depth}},
        {"drive", {&voice.drive}},
        {"gain", {&voice.gain}},
        {"pan", {&voice.pan}},
        {"reverb", {&voice.reverb}}};
    // An unknown name gets an empty list here, which `set` reports as an error.
    return fields[name];
}

// Down to about 0.37 after `decay` seconds and 0.14 after twice that.
double dieAway(double time, double decay) {
    return std::exp(-time / std::max(decay, SHORTEST_RAMP));
}

// An S-curve, flat at both ends so that levels don't click: a quarter of the way gives 0.0625 *
// 2.5 = 0.156. Times before zero give 0.
double ramp(double time, double length) {
    const double share = std::clamp(time / std::max(length, SHORTEST_RAMP), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// Rounds off the jump of a saw wave, which would otherwise fold back into the hearing range as a whistle.
double softenedSaw(double phase, double step) {
    phase -= std::floor(phase);
    const double raw = 2 * phase - 1;
    // Within one sample of the jump, both sides bend towards zero: at phase 0, -1 + 1, and near
    // phase 1, 1 - 1.
    if (phase < step)
        return raw + std::pow(phase / step - 1, 2);
    if (phase > 1 - step)
        return raw - std::pow((phase - 1) / step + 1, 2);
    return raw;
}

class Note {
public:
    // Seeded by pitch, so a noise note sounds the same at every bake. The offset keeps the seed of
    // a low pitch positive: -9 gives 991.
    Note(const Voice& voice, double pitch, double held)
        : _voice(voice), _pitch(pitch), _held(held), _noise(static_cast<unsigned>(std::lround(pitch + 1000))) {}

    // Call once for each sample, in order. The phase is summed up step by step, so a bending pitch
    // never makes the wave jump.
    double next(double time) {
        const double step = A4 * std::exp2(pitchAt(time) / 12) / SAMPLE_RATE;
        _phase += step;
        double sample = filtered(tone(time, step), time);
        // The divisor keeps a full-scale sample at 1 however hard the drive.
        if (_voice.drive > 0)
            sample = std::tanh(sample * _voice.drive) / std::tanh(_voice.drive);
        return sample * levelAt(time);
    }

private:
    double pitchAt(double time) const {
        return _pitch + _voice.bend.semitones * dieAway(time, _voice.bend.decay) + _voice.glide * time / _held +
               _voice.vibrato.depth * std::sin(TURN * _voice.vibrato.rate * time);
    }

    double levelAt(double time) const {
        // Falls from 1 to the sustain level once the attack is over. With a sustain of 0.5, one
        // decay later it stands at 0.68.
        const double body = std::lerp(_voice.sustain, 1.0, dieAway(std::max(0.0, time - _voice.attack), _voice.decay));
        const double tremolo = 1 - _voice.tremolo.depth * (1 - std::cos(TURN * _voice.tremolo.rate * time)) / 2;
        // The release ramp stays at 0 until the note is let go, since its time is negative before
        // then.
        return ramp(time, _voice.attack) * body * tremolo * (1 - ramp(time - _held, _voice.release));
    }

    double overtone(const Voice::Overtone& tone, double time, double step) const {
        // Silent near half the sample rate, where a sine would fold back. At A4, ratio 45 gives
        // 0.449 and sounds; ratio 46 doesn't.
        const bool audible = tone.strength != 0 && tone.ratio * step < 0.45;
        return audible ? tone.strength * dieAway(time, tone.decay) * std::sin(TURN * _phase * tone.ratio) : 0;
    }

    double tone(double time, double step) {
        // The modulator shifts the phase; its strength is in radians, the phase in turns.
        const double shift = overtone(_voice.modulator, time, step) / TURN;
        double sample = wave(_phase + shift, step);
        // In cents, 1200 to the octave. The second wave starts a quarter turn away, and halving
        // the sum keeps the level.
        if (_voice.detune != 0)
            sample = (sample + wave(_phase * std::exp2(_voice.detune / 1200) + shift + 0.25, step)) / 2;
        for (const Voice::Overtone& partial : _voice.partials)
            sample += overtone(partial, time, step);
        return sample;
    }

    double wave(double phase, double step) {
        switch (_voice.wave) {
        case Voice::Wave::Sine:
            return std::sin(TURN * phase);
        case Voice::Wave::Triangle:
            return 4 * std::abs(phase - 0.25 - std::floor(phase - 0.25) - 0.5) - 1;
        case Voice::Wave::Saw:
            return softenedSaw(phase, step);
        case Voice::Wave::Square:
            // The slopes of two saws half a turn apart cancel, leaving -1 and then 1.
            return softenedSaw(phase, step) - softenedSaw(phase + 0.5, step);
        case Voice::Wave::Noise:
            break;
        }
        return 2.0 * static_cast<double>(_noise()) / std::mt19937::max() - 1;
    }

    double filtered(double sample, double time) {
        const Voice::Filter& filter = _voice.filter;
        if (filter.pass == Voice::Pass::All)
            return sample;
        // Sweeps by equal ratios: from 200 to 3200, the middle is 800.
        _filter.tune(filter.from * std::pow(filter.to / filter.from, ramp(time, filter.seconds)), filter.resonance);
        const auto [low, band, high] = _filter.next(sample);
        return filter.pass == Voice::Pass::Low ? low : filter.pass == Voice::Pass::Band ? band : high;
    }

    const Voice& _voice;
    double _pitch;
    double _held;
    double _phase = 0;
    std::mt19937 _noise;
    ResonantFilter _filter;
};

} // namespace

void Voice::set(const std::string& setting, const Place& place) {
    if (WAVES.contains(setting)) {
        wave = WAVES.at(setting);
        return;
    }
    const auto halves = splitTrimmed(setting, '=');
    const auto fields = fieldsOf(*this, halves.front());
    const auto values = splitTrimmed(halves.back(), ':');
    if (fields.empty())
        throw SourceError(place, "a voice has no setting \"" + halves.front() + "\"");
    // Everything is checked before anything is written, so the loop can use each number untested.
    if (values.size() != fields.size() || !std::ranges::all_of(values, [](auto& text) { return !!parseNumber(text); }))
        throw SourceError(place, "\"" + halves.front() + "\" takes " + std::to_string(fields.size()) + " numbers");
    for (std::size_t i = 0; i < values.size(); ++i)
        *fields[i] = *parseNumber(values[i]);
    if (filter.from <= 0 || filter.to <= 0 || filter.resonance <= 0 || release < 0 || std::abs(pan) > 1)
        throw SourceError(place, "\"" + setting + "\" is out of range");
}

Samples Voice::play(double pitch, double secondsHeld) const {
    Note note(*this, pitch, secondsHeld);
    // The extra millisecond leaves room for the shortest fade when the release is 0. Gain, pan and
    // reverb are not applied here.
    Samples samples(static_cast<std::size_t>((secondsHeld + release + SHORTEST_RAMP) * SAMPLE_RATE));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(note.next(static_cast<double>(i) / SAMPLE_RATE));
    return samples;
}

} // namespace bake
