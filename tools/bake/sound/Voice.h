// An instrument of the synthesiser, and the sound of one of its notes. content/README.md explains the settings.
#pragma once

#include "tools/bake/SourceError.h"

#include <vector>

namespace bake {

inline constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

struct Voice {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };
    enum class Pass { All, Low, Band, High };

    // A sine at a multiple of the note's frequency that dies away by itself.
    struct Overtone {
        double ratio = 1;
        double strength = 0;
        double decay = 1;
    };
    struct Wobble {
        double rate = 0;
        double depth = 0;
    };
    struct Bend {
        double semitones = 0;
        double decay = 1;
    };
    struct Filter {
        Pass pass = Pass::All;
        double from = 1000;
        double to = 1000;
        double seconds = 1;
        double resonance = 0.7;
    };

    Wave wave = Wave::Sine;
    std::vector<Overtone> partials;
    Overtone modulator;
    double detune = 0;

    double attack = 0.004;
    double decay = 0.3;
    double sustain = 0;
    double release = 0.05;

    Bend bend;
    double glide = 0;
    Wobble vibrato;
    Wobble tremolo;
    Filter filter;
    double drive = 0;

    double gain = 1;
    double pan = 0;
    double reverb = 0.15;

    // Takes one "name=value" word of a score.
    void set(const std::string& setting, const Place& place);

    // `pitch` counts semitones from A4. The note sounds on for the voice's release after it has been held.
    Samples play(double pitch, double secondsHeld) const;
};

} // namespace bake
