// The game as a player starts it: in a window of its own X server, with the server it hosts, driven by a real mouse
// and keyboard. The scripted player, at the same size, tells where the buttons are and what each screen looks like.
#include "platform/display/Bitmap.h"
#include "platform/storage/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VirtualScreen.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

using namespace platform;
using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;

constexpr auto SCREEN_PATIENCE = std::chrono::seconds(120);
constexpr auto EXIT_PATIENCE = std::chrono::seconds(60);
constexpr auto POLL = std::chrono::milliseconds(500);
/// Pixels compared: one in so many along each side.
constexpr int SAMPLE_STEP = 8;
/// Drawn alike: no channel further apart than this. Water and glints move, so most pixels must agree, not all.
constexpr int CHANNEL_TOLERANCE = 48;
constexpr double ALIKE_SHARE = 0.85;

/// Of the X window dump's header, in 32-bit big-endian words.
struct Xwd {
    static constexpr std::size_t HEADER_SIZE = 0, WIDTH = 4, HEIGHT = 5, ORDER = 7, LINE = 12, COLORS = 19;
};
constexpr std::size_t XWD_FIELDS = 25;
constexpr std::size_t XWD_COLOR_BYTES = 12;

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// What the X server shows now, as 0xRRGGBB pixels; empty while it cannot be read whole.
Bitmap readScreen(const fs::path& file) {
    const auto bytes = readFile(file);
    if (!bytes || bytes->size() < XWD_FIELDS * 4)
        return {};
    const auto field = [&](std::size_t index) {
        const std::uint8_t* at = bytes->data() + index * 4;
        return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
    };
    const int width = static_cast<int>(field(Xwd::WIDTH));
    const int height = static_cast<int>(field(Xwd::HEIGHT));
    const std::size_t line = field(Xwd::LINE);
    const std::size_t start = field(Xwd::HEADER_SIZE) + field(Xwd::COLORS) * XWD_COLOR_BYTES;
    if (width <= 0 || height <= 0 || bytes->size() < start + line * static_cast<std::size_t>(height))
        return {};
    Bitmap screen(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = bytes->data() + start + line * static_cast<std::size_t>(y) + 4u * x;
            const bool lowFirst = field(Xwd::ORDER) == 0;
            screen.setPixel(x, y, lowFirst ? rgb(pixel[2], pixel[1], pixel[0]) : rgb(pixel[1], pixel[2], pixel[3]));
        }
    }
    return screen;
}

/// The share of sampled pixels that two pictures of one size draw alike.
double likeness(const Bitmap& one, const Bitmap& other) {
    if (one.size() != other.size())
        return 0;
    int alike = 0;
    int sampled = 0;
    for (int y = 0; y < one.height(); y += SAMPLE_STEP) {
        for (int x = 0; x < one.width(); x += SAMPLE_STEP, ++sampled) {
            const Pixel a = one.pixel(x, y);
            const Pixel b = other.pixel(x, y);
            const auto near = [](unsigned p, unsigned q) { return std::abs(int(p) - int(q)) <= CHANNEL_TOLERANCE; };
            alike += near(redOf(a), redOf(b)) && near(greenOf(a), greenOf(b)) && near(blueOf(a), blueOf(b));
        }
    }
    return sampled ? double(alike) / sampled : 0;
}

/// The middle of the first bounds written after a line that holds the mark, in the scripted player's tree.
std::optional<Point> middleAfter(const std::string& output, const std::string& mark) {
    const auto from = output.find(mark);
    if (from == std::string::npos)
        return std::nullopt;
    std::smatch bounds;
    const std::string rest = output.substr(from);
    if (!std::regex_search(rest, bounds, std::regex(R"((-?\d+),(-?\d+) (\d+)x(\d+))")))
        return std::nullopt;
    const auto number = [&](int index) { return std::stod(bounds[index].str()); };
    return Point{number(1) + number(3) / 2, number(2) + number(4) / 2};
}

/// What the scripted player saw of the way from the connection screen to the map and to the back alert.
struct Guide {
    Bitmap connection;
    Bitmap map;
    Bitmap leaving;
    Point play;
    Point quit;
};

std::string runScriptedPlayer(const fs::path& folder) {
    const fs::path script = folder / "guide.play";
    std::ofstream(script) << fmt::format(R"(
        wait-screen ConnectionScreen
        wait 2
        shot {0}/connection.png
        echo play-button
        tree "Play"
        tap "Play"
        wait-screen MapScreen
        wait 4
        shot {0}/map.png
        key back
        wait-for "Quit"
        wait 1
        shot {0}/leaving.png
        echo quit-button
        tree "Quit"
    )",
                                         folder.string());
    const std::string command = fmt::format("{} --data-dir {} {}", (programFolder() / "whiskora-play").string(),
                                            (folder / "guide-data").string(), script.string());
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (char chunk[4096]; pipe && std::fgets(chunk, sizeof chunk, pipe);)
        output += chunk;
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << output;
    return output;
}

std::optional<Guide> askTheScriptedPlayer(const fs::path& folder) {
    const std::string output = runScriptedPlayer(folder);
    const auto picture = [&](const char* name) {
        const auto bytes = readFile(folder / name);
        return bytes ? Bitmap::decode(*bytes) : std::nullopt;
    };
    const auto connection = picture("connection.png");
    const auto map = picture("map.png");
    const auto leaving = picture("leaving.png");
    const auto play = middleAfter(output, "play-button");
    const auto quit = middleAfter(output, "quit-button");
    if (!connection || !map || !leaving || !play || !quit)
        return std::nullopt;
    return Guide{*connection, *map, *leaving, *play, *quit};
}

/// The game, started as `./run.sh` starts it: no server named, so it hosts its own.
class RealGame {
public:
    explicit RealGame(const fs::path& folder) : _errors(folder / "errors.txt") {
        setenv("XDG_DATA_HOME", (folder / "xdg-data").c_str(), true);
        setenv("XDG_CONFIG_HOME", (folder / "xdg-config").c_str(), true);
        const std::string program = programFolder() / "whiskora";
        const std::string data = folder / "data";
        const char* words[] = {program.c_str(), "--data-dir", data.c_str(), "--lang", "en-US", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(posix_spawn(&_pid, words[0], &actions, nullptr, const_cast<char**>(words), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    ~RealGame() {
        if (_pid > 0 && !_status) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    bool isRunning() {
        int status = 0;
        if (!_status && waitpid(_pid, &status, WNOHANG) == _pid)
            _status = status;
        return !_status;
    }

    /// Its exit code, or nothing if it did not end in time or was killed.
    std::optional<int> awaitExit() {
        for (const auto end = std::chrono::steady_clock::now() + EXIT_PATIENCE;
             isRunning() && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(POLL);
        return _status && WIFEXITED(*_status) ? std::optional(WEXITSTATUS(*_status)) : std::nullopt;
    }

    std::string errors() const { return std::string(asText(readFile(_errors).valueOr({}))); }

private:
    fs::path _errors;
    pid_t _pid = 0;
    std::optional<int> _status;
};

class SlowRealGame : public testing::Test {
protected:
    /// Until the window looks like the picture. Says how alike it came.
    double awaitScreen(RealGame& game, const Bitmap& expected) {
        double best = 0;
        for (const auto end = std::chrono::steady_clock::now() + SCREEN_PATIENCE;
             game.isRunning() && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(POLL)) {
            best = std::max(best, likeness(readScreen(_screen.screenFile()), expected));
            if (best >= ALIKE_SHARE)
                break;
        }
        return best;
    }

    static void xdotool(const std::string& actions) {
        EXPECT_EQ(std::system(("xdotool " + actions).c_str()), 0) << actions;
    }

    static void click(Point spot) { xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", spot.x, spot.y)); }

    test::TemporaryFolder _folder;
    test::VirtualScreen _screen{_folder.path() / "screen"};
};

} // namespace

TEST_F(SlowRealGame, StartsWithItsOwnServerIsClickedToTheMapAndQuitsCleanly) {
    const auto guide = askTheScriptedPlayer(_folder.path());
    ASSERT_TRUE(guide) << "the scripted player did not show the way";
    RealGame game(_folder.path());

    ASSERT_GE(awaitScreen(game, guide->connection), ALIKE_SHARE) << "no connection screen\n" << game.errors();
    click(guide->play);
    ASSERT_GE(awaitScreen(game, guide->map), ALIKE_SHARE) << "no map\n" << game.errors();
    xdotool("search --sync --name Whiskora windowfocus --sync key Escape");
    ASSERT_GE(awaitScreen(game, guide->leaving), ALIKE_SHARE) << "no question before leaving\n" << game.errors();
    click(guide->quit);

    EXPECT_EQ(game.awaitExit(), 0);
    EXPECT_THAT(game.errors(), Not(HasSubstr("Sanitizer")));
    EXPECT_THAT(game.errors(), Not(HasSubstr("runtime error")));
}
