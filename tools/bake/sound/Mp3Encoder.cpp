/*
 * Turns a mix into MP3 by way of files: it writes a 16-bit wave file into a folder of its own,
 * runs the encoder on it and reads the result back. The folder goes away with its object, also
 * when a step throws.
 */
#include "tools/bake/sound/Mp3Encoder.h"

#include "tools/bake/Files.h"

#include <cmath>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {

namespace {

// Owns a new folder and deletes it with its contents. It can't be copied, as two owners would
// delete the same folder.
class ScratchFolder {
public:
    ScratchFolder() : _path(std::filesystem::temp_directory_path() / "whiskora-bake-XXXXXX") {
        // mkdtemp replaces the X's within the string, so `_path` holds the real name from here on.
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("cannot make a folder like " + _path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // Errors are swallowed because a destructor must not throw, least of all while another
        // exception is on its way.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    Path file(std::string_view name) const { return Path(_path) / name; }

private:
    std::string _path;
};

// Lowest byte first: 258 in two bytes gives 2, 1. Negative samples come out in two's complement.
std::string littleEndian(long number, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

// The length counts the body alone. Bodies must have an even length, as no padding byte is added;
// both kinds used here do.
std::string chunk(const std::string& name, const std::string& body) {
    return name + littleEndian(std::ssize(body), 4) + body;
}

std::string waveFile(const Stereo& sound) {
    constexpr int PCM = 1;
    constexpr int CHANNELS = 2;
    constexpr int SAMPLE_SIZE = 2;
    const std::string format = littleEndian(PCM, 2) + littleEndian(CHANNELS, 2) + littleEndian(SAMPLE_RATE, 4) +
                               littleEndian(SAMPLE_RATE * CHANNELS * SAMPLE_SIZE, 4) +
                               littleEndian(CHANNELS * SAMPLE_SIZE, 2) + littleEndian(8 * SAMPLE_SIZE, 2);
    std::string samples;
    // Samples alternate between the channels, which must be equally long. At the ceiling of a mix,
    // 0.72 gives 23592, well within 16 bits.
    for (std::size_t i = 0; i < sound[0].size(); ++i)
        for (const Samples& channel : sound)
            samples += littleEndian(std::lround(channel[i] * INT16_MAX), SAMPLE_SIZE);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

// Takes its own copy of the words, since the program's arguments must be writable and end with a
// null pointer. No shell is involved, so blanks in a path need no quotes.
void runProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start \"" + words[0] + "\": is it installed?");
    // The status is also nonzero if a signal ended the program.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("\"" + words[0] + "\" failed");
}

} // namespace

Bytes encodeMp3(const Stereo& sound) {
    const ScratchFolder folder;
    writeFile(folder.file("sound.wav"), waveFile(sound));
    runProgram({"lame", "--silent", "--noreplaygain", "-V2", folder.file("sound.wav"), folder.file("sound.mp3")});
    return toBytes(readFile(folder.file("sound.mp3")));
}

} // namespace bake
