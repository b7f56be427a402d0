/*
 * Reads the text of a score into settings, voices and a flat list of notes, and tells the time of
 * a beat. The text is cut into statements, which run in order: a phrase is stored under its name,
 * and playing one copies its notes to a voice. Voices, phrases, the bar and the loop therefore
 * have to be set before the statements that use them. Tempo and swing matter only in secondsAt(),
 * so their last values hold for the whole score.
 */
#include "tools/bake/sound/Score.h"

#include "tools/bake/Words.h"

#include <cmath>

namespace bake {

namespace {

// Points to the member that a setting fills, with the least and the largest value allowed, both
// included.
struct Setting {
    double Score::*field;
    double least;
    double most;
};

const std::map<std::string, Setting> SETTINGS{
    {"tempo", {&Score::tempo, 20, 400}}, {"swing", {&Score::swing, 0.25, 0.75}},    {"bar", {&Score::bar, 1, 16}},
    {"loop", {&Score::loop, 1, 1024}},   {"loudness", {&Score::loudness, -30, 10}}, {"room", {&Score::room, 0.1, 5}}};

constexpr double MOST_BEATS = 1024;
// Also the tolerance when beats are compared, as sums of fractions such as 1/3 are not exact.
constexpr double SHORTEST_NOTE = 0.001;

double readNumber(std::string_view text, double least, double most, const Place& place) {
    const auto number = parseNumber(text.starts_with('+') ? text.substr(1) : text);
    if (!number || *number < least || *number > most)
        throw SourceError(place, "\"" + std::string(text) + "\" must be a number from " + formatNumber(least) + " to " +
                                     formatNumber(most));
    return *number;
}

// Takes a mark and the number after it off the end of a word.
std::optional<double> takeSuffix(std::string& word, char mark, double most, const Place& place) {
    // Everything from the mark on is taken, so the suffix that stands last must be taken first.
    // From "C4:2*0.5" the "*" leaves "C4:2", and then the ":" leaves "C4".
    const auto at = word.find(mark);
    if (at == word.npos)
        return std::nullopt;
    const double number = readNumber(word.substr(at + 1), SHORTEST_NOTE, most, place);
    word.erase(at);
    return number;
}

// Counts semitones from A4, which is 0. The place of a letter in the scale is its distance from C,
// with blanks for the black keys: "C#5" gives 12 * 5 + 1 - 57 = 4. The word "x" gives 0 as well.
double readPitch(const std::string& name, const Place& place) {
    constexpr std::string_view SCALE = "C D EF G A B";
    constexpr int A4 = 57;
    if (name == "x")
        return 0;
    const std::string_view accidental = name.size() == 3 ? std::string_view(name).substr(1, 1) : "";
    // The length is checked first, so an empty name is refused before its first character is read.
    if (name.size() != 2 + accidental.size() || SCALE.find(name.front()) == SCALE.npos || !std::isdigit(name.back()) ||
        accidental.find_first_not_of("#b") != accidental.npos)
        throw SourceError(place, "\"" + name + "\" is not a note");
    const int step = static_cast<int>(SCALE.find(name.front())) + (accidental == "#") - (accidental == "b");
    return 12 * (name.back() - '0') + step - A4;
}

} // namespace

void Score::read(std::string_view text, const std::string& fileName) {
    std::vector<std::vector<Word>> statements;
    Place place{fileName};
    for (const std::string& line : split(text, "\n")) {
        // Counted before lines are skipped, so that places match the file.
        ++place.line;
        const auto words = splitWords(line);
        if (words.empty() || words.front().starts_with('#'))
            continue;
        // A line that starts with a blank carries on the statement before it. Each word keeps its
        // own place, so errors point to the right line.
        if (statements.empty() || line.starts_with(words.front()))
            statements.emplace_back();
        for (const std::string& word : words)
            statements.back().push_back({word, place});
    }
    for (const auto& statement : statements)
        run(statement);
}

// The first half of a beat takes the share `swing` of its time, and the second half the rest. At
// tempo 120 and swing 0.6, beat 2.5 comes at 2.6 * 60 / 120 = 1.3 seconds; a swing of 0.5 is even.
double Score::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    const double halves = 2 * (beat - whole);
    return (whole + (halves < 1 ? halves * swing : std::lerp(swing, 1.0, halves - 1))) * 60 / tempo;
}

// A known verb with too few or too many words falls through to the error at the end.
void Score::run(const std::vector<Word>& statement) {
    const auto& [verb, place] = statement.front();
    if (const auto setting = SETTINGS.find(verb); setting != SETTINGS.end() && statement.size() == 2) {
        const auto [field, least, most] = setting->second;
        this->*field = readNumber(statement[1].text, least, most, place);
    } else if (verb == "voice" && statement.size() > 2) {
        // Naming a voice again changes the same voice, also for notes already played with it, as
        // these refer to it by name.
        Voice& voice = voices[statement[1].text];
        for (std::size_t i = 2; i < statement.size(); ++i)
            voice.set(statement[i].text, statement[i].place);
    } else if (verb == "phrase" && statement.size() > 2) {
        // The phrase is read before it is stored, so one that quotes its own name gets the earlier
        // phrase of that name.
        _phrases[statement[1].text] = readPhrase(statement, 2);
    } else if (verb == "play" && statement.size() > 3) {
        play(statement);
    } else {
        throw SourceError(place, "\"" + verb + "\" begins no statement of this length");
    }
}

void Score::play(const std::vector<Word>& statement) {
    const auto& [voice, place] = statement[1];
    if (!voices.contains(voice))
        throw SourceError(place, "there is no voice \"" + voice + "\"");
    const double start = readNumber(statement[2].text, 0, MOST_BEATS, place);
    const Phrase phrase = readPhrase(statement, 3);
    // Without a loop there is no end to check. In a loop of 16 beats, a phrase of 4 may start at
    // 12 but not at 13.
    if (loop > 0 && start + phrase.beats > loop + SHORTEST_NOTE)
        throw SourceError(place, "this plays beyond the end of the loop");
    for (const Note& note : phrase.notes)
        notes.push_back({voice, note.pitch, start + note.beat, note.beats, note.strength});
}

Score::Phrase Score::readPhrase(const std::vector<Word>& words, std::size_t first) const {
    Phrase phrase;
    for (std::size_t i = first; i < words.size(); ++i) {
        const auto& [text, place] = words[i];
        // Leading digits repeat a word: "3C4:0.5" is three notes of half a beat. A count of 0 is
        // refused.
        const auto digits = std::min(text.find_first_not_of("0123456789"), text.size());
        const double count = digits > 0 ? readNumber(text.substr(0, digits), 1, MOST_BEATS, place) : 1;
        const std::string word = text.substr(digits);
        // A bar line only checks that full bars lie behind it, counted from the start of the
        // phrase. The remainder is negative just short of a bar, hence the absolute value.
        if (word == "|" && std::abs(std::remainder(phrase.beats, bar)) > SHORTEST_NOTE)
            throw SourceError(place, "this bar line comes after " + formatNumber(phrase.beats) + " beats");
        for (int turn = 0; turn < count && word != "|"; ++turn)
            word.starts_with('@') ? addQuote(phrase, word.substr(1), place) : addChord(phrase, word, place);
    }
    return phrase;
}

void Score::addQuote(Phrase& phrase, const std::string& quote, const Place& place) const {
    constexpr double FOUR_OCTAVES = 48;
    // "@tune-12" quotes "tune" an octave lower. A name with "+" or "-" in it can't be quoted, as
    // the shift starts at the first sign.
    const auto sign = quote.find_first_of("+-");
    const auto quoted = _phrases.find(quote.substr(0, sign));
    if (quoted == _phrases.end())
        throw SourceError(place, "there is no phrase \"" + quote.substr(0, sign) + "\"");
    const double shift = sign == quote.npos ? 0 : readNumber(quote.substr(sign), -FOUR_OCTAVES, FOUR_OCTAVES, place);
    for (const Note& note : quoted->second.notes)
        phrase.notes.push_back({{}, note.pitch + shift, phrase.beats + note.beat, note.beats, note.strength});
    // Adds the phrase's full length and not the end of its last note, so rests at its end count.
    // The note length of the quoting phrase stays as it was.
    phrase.beats += quoted->second.beats;
}

void Score::addChord(Phrase& phrase, std::string chord, const Place& place) {
    const double strength = takeSuffix(chord, '*', 4, place).value_or(1);
    // The length holds for the words that follow, so in "C4:0.5 D4" both last half a beat. The
    // strength goes back to 1 with each word.
    phrase.noteLength = takeSuffix(chord, ':', MOST_BEATS, place).value_or(phrase.noteLength);
    // A rest adds no note but still moves on and may set the length. The notes of a chord all
    // start on the same beat.
    if (chord != "-")
        for (const std::string& name : split(chord, "+"))
            phrase.notes.push_back({{}, readPitch(name, place), phrase.beats, phrase.noteLength, strength});
    phrase.beats += phrase.noteLength;
}

} // namespace bake
