/*
 * Plays sounds through the static audio engine and checks what starts, how loud it is and when it
 * ends. The fixture writes, registers and loads two sounds, then records the name of what the
 * mixer reports as played, so a test can compare that order with its own calls. Volume and state
 * are read from the playback that a sound hands out, and time passes when a test runs the loop.
 */
#include "fw/tools/audio/Channel.h"
#include "fw/tools/audio/LoadingList.h"
#include "fw/tools/audio/Playlist.h"
#include "fw/tools/audio/SoundFile.h"
#include "fw/tools/audio/SoundLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/data/Strings.h"
#include "tests/fw/FrameworkTest.h"

namespace fw {
namespace {

class Audio : public FrameworkTest {
protected:
    Audio() {
        // The first pair is spelled out because it fixes the element type, from which the second
        // brace list is then built.
        for (const auto& [id, channel] : {std::pair{"theme", "music"}, {"click", "fx"}}) {
            writeSound(fmt::format("sounds/{}.mp3", id));
            AudioEngine::createChannel(channel)->addSound(id);
            AudioEngine::loadSound(id);
        }
        Loop::settle();
        // A url such as "sounds/theme.mp3?x=1" is recorded as "theme": split drops the query, stem
        // drops folder and extension.
        Mixer::played().add([&list = played](const std::string& url) {
            list.push_back(std::filesystem::path(split(url, "?").front()).stem());
        });
    }

    // The sound must already be registered, since the result of the lookup is used unchecked.
    static Ref<Playback> playbackOf(const std::string& id) { return AudioEngine::getSound("", id)->playback(); }

    std::vector<std::string> played;
};

TEST_F(Audio, MusicLoopsWithoutDoublingWhileEffectsOverlap) {
    AudioEngine::playSound("theme", true);
    Loop::runFor(5);
    // The theme is still looping after five seconds, so this second request must not show up in
    // the recorded names, while the repeated click does.
    AudioEngine::playSound("theme", true);
    AudioEngine::playSound("click");
    // Held on to before the next play, so that the first click can still be checked once a second
    // one runs.
    const auto firstClick = playbackOf("click");
    AudioEngine::playSound("click");
    EXPECT_TRUE(firstClick->playing() && playbackOf("click")->playing());
    EXPECT_THAT(played, ElementsAre("theme", "click", "click"));

    Loop::runFor(1.1);
    EXPECT_FALSE(AudioEngine::isSoundPlaying("click"));
    AudioEngine::stopAll();
    EXPECT_FALSE(playbackOf("theme")->playing());
    // The theme must not stay marked as playing after stopAll, or this request would be swallowed
    // like the repeated one above.
    AudioEngine::playSound("theme", true);
    EXPECT_TRUE(AudioEngine::isSoundPlaying("theme"));
}

TEST_F(Audio, ChannelsMuteApartAndRememberTheirVolume) {
    const auto music = AudioEngine::getChannel("music");
    music->setVolume(0.6);
    music->setMute(true);
    AudioEngine::playSound("theme", true);
    AudioEngine::playSound("click", false, 0.2);
    EXPECT_EQ(playbackOf("theme")->transform().volume, 0);
    EXPECT_EQ(playbackOf("click")->transform().volume, 1);

    // Lifting the mute reaches a playback that is already running and brings back the 0.6 set
    // before it, not full volume.
    music->setMute(false);
    AudioEngine::getChannel("fx")->setMute(true);
    EXPECT_EQ(playbackOf("theme")->transform().volume, 0.6);
    EXPECT_EQ(playbackOf("click")->transform().volume, 0);
    // The second argument asks for a fade, yet a muted sound has to end at once: the loop does not
    // run before the check.
    AudioEngine::stopSound("click", true);
    EXPECT_FALSE(AudioEngine::isSoundPlaying("click"));
}

TEST_F(Audio, AFadeTakesTwoSecondsAndSparesTheNextPlay) {
    AudioEngine::playSound("theme", true);
    AudioEngine::stopSound("theme", true);
    Loop::runFor(1.1);
    // A straight two-second line would stand at 0.45 after 1.1 seconds, so the exact 0.5 shows
    // that the volume falls in steps.
    EXPECT_NEAR(playbackOf("theme")->transform().volume, 0.5, 1e-9);
    Loop::runFor(1);
    EXPECT_FALSE(AudioEngine::isSoundPlaying("theme"));

    AudioEngine::playSound("theme", true);
    AudioEngine::stopSound("theme", true);
    // A plain stop in the middle of a fade must end the fade too. Three seconds, longer than a
    // fade, then show that the new playback is neither lowered nor stopped by it.
    AudioEngine::stopSound("theme");
    AudioEngine::playSound("theme", true);
    Loop::runFor(3);
    EXPECT_TRUE(AudioEngine::isSoundPlaying("theme"));
    EXPECT_EQ(playbackOf("theme")->transform().volume, 1);
}

TEST_F(Audio, FailedLoadsEndAListAndAreTriedAgainAtTheNextPlay) {
    const auto list = AudioEngine::createLoadingList();
    list->addSound("theme");
    list->addSound("late");
    list->addSound("", "", SoundType::Url);
    int done = 0;
    // Two of the three entries cannot load, as "late" has no file yet and the last has no address.
    // Failures still count towards the end of the list, and the callback runs once.
    list->loadList([&] { ++done; });
    Loop::settle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(AudioEngine::getSound("")->loading());
    EXPECT_THAT(reported, Contains(HasSubstr("Error : soundError -> ")));

    // The file appears only now, so the play has to load again instead of trusting the earlier
    // failure.
    writeSound("sounds/late.mp3");
    AudioEngine::playSound("late");
    Loop::runFor(0.5);
    EXPECT_TRUE(AudioEngine::getSound("late.mp3")->isLoaded());
    EXPECT_TRUE(AudioEngine::isSoundPlaying("late"));
}

TEST_F(Audio, APlaylistEndsOrLoops) {
    const auto playlist = AudioEngine::createPlaylist("list");
    for (const char* track : {"gone", "theme", "gone", "click"})
        playlist->addTrack(track);
    // The name was added twice, once before each real track, so the removal meets a duplicate.
    playlist->removeTrack("gone");
    playlist->startPlaylist(false, [&] { played.push_back("end"); });
    Loop::runFor(3);
    playlist->startPlaylist(true);
    Loop::runFor(2.5);
    // The looping run has started theme, click and theme at about 0, 1 and 2 seconds. Going back
    // from the first track wraps round to the last, which gives the final "click".
    playlist->previousTrack();
    EXPECT_THAT(played, ElementsAre("theme", "click", "end", "theme", "click", "theme", "click"));
}

TEST_F(Audio, ALibrarySoundPlaysOnceItsLibraryHasLoaded) {
    struct Bank : SoundBank {
        Ref<Sound> createSound(const std::string& name) override {
            return *Sound::decode(name, *readFile(Folders::content() / "sounds/click.mp3"));
        }
    };
    // The sound names its library "squeaks" and the engine adds the extension, as the report about
    // "nowhere.lib" shows too.
    LibraryMovies::add("squeaks.lib", [](const auto&, const auto&) { return make<Bank>(); });
    AudioEngine::createSound("Squeak", "", SoundType::Library, "squeaks");
    AudioEngine::createSound("Lost", "", SoundType::Library, "nowhere");
    // Two requests must give exactly one start, and the library that cannot be found must not hold
    // up the other sound.
    for (int attempt = 0; attempt < 2; ++attempt) {
        AudioEngine::playSound("Squeak");
        AudioEngine::playSound("Lost");
        Loop::settle();
    }
    EXPECT_THAT(played, ElementsAre("Squeak"));
    EXPECT_THAT(reported, testing::Contains("Error : onLibraryError -> nowhere.lib"));
}

} // namespace
} // namespace fw
