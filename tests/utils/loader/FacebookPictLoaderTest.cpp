/*
 * Loads friends' pictures from a local fake web server and checks how they are fetched, packed
 * into a shared atlas and handed to callbacks. A test calls load, lets the loop settle so that the
 * answers come in, and then looks at three things: the delivered textures, the atlas regions and
 * the addresses the server was asked for. The loader is used through static calls, so the fixture
 * points its static addresses at the server before each test.
 */
#include "utils/loader/FacebookPictLoader.h"
#include "core/DisplayScale.h"
#include "platform/device/SocialClient.h"
#include "platform/display/Texture.h"
#include "platform/display/render/Surface.h"
#include "platform/time/Loop.h"
#include "tests/support/FakeWebServer.h"
#include "tests/support/Toolkit.h"

#include <gmock/gmock.h>

namespace utils {
namespace {

using testing::ElementsAre;

/// At a stage twice as wide as the 480 layout.
constexpr int CELL = 50;

// A real encoded picture in one colour, since the loader has to decode what it gets.
std::string png(int width, int height) {
    const std::vector<std::uint8_t> bytes = Bitmap(width, height, 0xC03020).encodePng();
    return {bytes.begin(), bytes.end()};
}

class FriendPictures : public testing::Test, protected test::Toolkit {
protected:
    FriendPictures() {
        DisplayScale::scale = 2;
        // The handler looks at the picture member when it is called, so a test can change what is
        // served between loads.
        web->answer = [this](const test::FakeWebServer::Request&) { return test::FakeWebServer::Answer{200, picture}; };
        SocialClient::host = web->url("/net/");
        // Takes off the closing slash, as the loader puts its own between host and id: the request
        // arrives as /net/ followed by the id.
        SocialClient::host.pop_back();
        FacebookPictLoader::hostPictureUrl = web->url("/host.png");
    }

    /// Keeps what each call of the callback gets, under the given name.
    Callback<Ref<Texture>> keep(const std::string& name) {
        // Records calls in order, so the tests see both who was called and how often.
        return [this, name](const Ref<Texture>& texture) { delivered.emplace_back(name, texture); };
    }

    std::vector<std::string> targets() const {
        std::vector<std::string> all;
        for (const auto& request : web->requests)
            all.push_back(request.target);
        return all;
    }

    Ref<test::FakeWebServer> web = make<test::FakeWebServer>();
    std::string picture = png(CELL, CELL);
    std::vector<std::pair<std::string, Ref<Texture>>> delivered;
};

TEST_F(FriendPictures, APictureIsFetchedOncePackedIntoAnAtlasMadeOnDemandAndAlwaysDelivered) {
    ASSERT_FALSE(FacebookPictLoader::isInitialized());
    EXPECT_FALSE(FacebookPictLoader::getPicture("7"));
    FacebookPictLoader::load("7", keep("first"));
    FacebookPictLoader::load("7", keep("second"));
    Loop::settle();

    // Two loads of one id were under way together, and the later callback took the place of the
    // earlier one.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, "second");
    EXPECT_EQ(delivered[0].second->rect(), (Rect{0, 0, CELL, CELL}));
    EXPECT_EQ(FacebookPictLoader::getRegion("7"), (Rect{0, 0, CELL, CELL}));
    EXPECT_EQ(FacebookPictLoader::atlas()->surface()->size(), (PixelSize{5 * CELL, 5 * CELL}));

    // Both loads are delivered before the loop runs again, so they come from the packed picture,
    // and the request count stays at 2.
    FacebookPictLoader::load("7", keep("packed"));
    FacebookPictLoader::load("7", keep("simple"), true);
    EXPECT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2].second, FacebookPictLoader::getPicture("7"));
    EXPECT_EQ(web->requests.size(), 2u);
    EXPECT_FALSE(FacebookPictLoader::getPicture("never packed"));
    EXPECT_FALSE(FacebookPictLoader::getRegion("never packed"));
}

// Each picture of 150x100 ends up in a cell of 50x50. The region of "b" starts at 50 because "a"
// has the first cell, while a delivered texture counts from its own corner.
TEST_F(FriendPictures, TheAtlasIsAsWideAsItsCellsAndEachPictureTakesOneCell) {
    FacebookPictLoader::initialize(30);
    picture = png(3 * CELL, 2 * CELL);
    for (const char* id : {"a", "b"}) {
        FacebookPictLoader::load(id, keep(id));
        Loop::settle();
    }
    EXPECT_EQ(FacebookPictLoader::atlas()->surface()->size(), (PixelSize{10 * CELL, 10 * CELL}));
    EXPECT_EQ(FacebookPictLoader::getRegion("b"), (Rect{CELL, 0, CELL, CELL}));
    for (const auto& [id, texture] : delivered)
        EXPECT_EQ(texture->rect(), (Rect{0, 0, CELL, CELL})) << id;
}

TEST_F(FriendPictures, AnIdIsEscapedInItsAddressAndAnOversizedPictureIsRefused) {
    FacebookPictLoader::load("a b/../x?y", keep("odd"));
    FacebookPictLoader::load("", keep("host"));
    Loop::settle();
    FacebookPictLoader::load(FacebookPictLoader::ZUVO, keep("host again"));
    // The slashes and the question mark are escaped, so the odd id stays a single part of the
    // path. Three loads make two requests, as the ZUVO load adds none.
    EXPECT_THAT(targets(), ElementsAre("/net/a%20b%2F..%2Fx%3Fy/picture?width=50&height=50", "/host.png"));
    EXPECT_EQ(delivered.size(), 3u);
    EXPECT_TRUE(FacebookPictLoader::getRegion(FacebookPictLoader::ZUVO));

    picture = png(4000, 10);
    FacebookPictLoader::load("huge", keep("huge"));
    picture = "not a picture";
    FacebookPictLoader::load("broken", keep("broken"));
    Loop::settle();
    // Neither the oversized nor the unreadable picture reaches its callback, so the count stays at
    // 3.
    EXPECT_EQ(delivered.size(), 3u);
    EXPECT_FALSE(FacebookPictLoader::getRegion("huge"));
    EXPECT_FALSE(FacebookPictLoader::getRegion("broken"));
}

TEST_F(FriendPictures, ASimpleLoadPacksNothingAndAPurgeSilencesTheLoadsUnderWay) {
    FacebookPictLoader::load("9", keep("simple"), true);
    Loop::settle();
    FacebookPictLoader::load("8", keep("purged"));
    // The purge drops the callback but not the load: "8" is still packed, though nobody is told.
    FacebookPictLoader::purgeCallBack();
    Loop::settle();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].second->rect(), (Rect{0, 0, CELL, CELL}));
    EXPECT_FALSE(FacebookPictLoader::getRegion("9"));
    EXPECT_TRUE(FacebookPictLoader::getRegion("8"));
}

} // namespace
} // namespace utils
