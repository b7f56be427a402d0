// A piece of music or a sound effect as voices and timed notes, read from the text that content/README.md describes.
#pragma once

#include "tools/bake/sound/Voice.h"

#include <map>

namespace bake {

class Score {
public:
    struct Note {
        std::string voice;
        double pitch = 0; // semitones from A4
        double beat = 0;
        double beats = 1;
        double strength = 1;
    };

    // Adds to what was read before: first the shared voices, then the piece.
    void read(std::string_view text, const std::string& fileName);

    double secondsAt(double beat) const;

    std::map<std::string, Voice> voices;
    std::vector<Note> notes;
    double tempo = 60;
    double swing = 0.5;  // where in a beat its middle falls
    double bar = 4;      // beats
    double loop = 0;     // beats; 0 for a sound that ends
    double loudness = 0; // decibels above the common level
    double room = 0.9;   // seconds of reverberation

private:
    struct Word {
        std::string text;
        Place place;
    };
    struct Phrase {
        std::vector<Note> notes;
        double beats = 0;
        double noteLength = 1;
    };

    void run(const std::vector<Word>& statement);
    void play(const std::vector<Word>& statement);
    Phrase readPhrase(const std::vector<Word>& words, std::size_t first) const;
    void addQuote(Phrase& phrase, const std::string& quote, const Place& place) const;
    static void addChord(Phrase& phrase, std::string chord, const Place& place);

    std::map<std::string, Phrase> _phrases;
};

} // namespace bake
