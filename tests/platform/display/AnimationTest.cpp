/*
 * Steps frame clips, particles and bone animations by hand with advanceTime, so the results depend
 * on the given seconds and not on a clock. Textures come from one plain bitmap and skeletons from
 * short XML texts. Each animation test also counts completions, which must not repeat once the end
 * is reached.
 */
#include "platform/data/Xml.h"
#include "platform/display/Armature.h"
#include "platform/display/FrameClip.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/TextureAtlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// All regions cover the same area of one white bitmap, so tests can tell the images apart only by
// name.
Ref<TextureAtlas> atlasOf(std::initializer_list<const char*> names) {
    const auto atlas = make<TextureAtlas>(Texture::fromBitmap(Bitmap(20, 10, WHITE)));
    for (const char* name : names)
        atlas->addRegion(name, {0, 0, 20, 10});
    return atlas;
}

// The text must be well-formed XML, because the parsed document is used unchecked; only mistakes
// in the skeleton's meaning come back as an error.
Result<SkeletonData> skeletonOf(const std::string& armature) {
    return SkeletonData::parse(*Xml::parse("<skeleton><armature name='rat'>" + armature + "</armature></skeleton>"));
}

TEST(FrameClip, RunsThroughItsFramesInNameOrderAndLoopsOrEnds) {
    // The prefix "run" picks run1, run2 and rung, sorted by name, and leaves out the rest.
    const auto clip = make<FrameClip>(atlasOf({"run2", "rung", "jump1", "run1", "sit"})->getTextures("run"), 10);
    int completions = 0;
    clip->addEventListener(FrameClip::COMPLETE, [&] { ++completions; });
    std::string shown;
    const auto playFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            clip->advanceTime(0.1);
            shown += clip->texture()->name().back();
        }
    };

    playFrames(4);
    clip->setLoop(false);
    playFrames(4);
    // The clip starts on run1, so the first step shows run2. Four steps give 2, g, 1, 2; without
    // looping the next reaches g and stays. It completes once at the wrap and once at the end.
    EXPECT_EQ(shown, "2g12gggg");
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(clip->isPlaying());
}

TEST(ParticleSystem, EmitsForItsDurationAndCompletesWithItsLastParticle) {
    const Xml pex = *Xml::parse(R"(<effect>
        <maxParticles value="20"/><particleLifeSpan value="2"/><angle value="90"/><speed value="10"/>
        <startParticleSize value="8"/><finishParticleSize value="8"/><finishColor alpha="0"/>
    </effect>)");
    const auto system = make<ParticleSystem>(pex, atlasOf({})->texture());
    int completions = 0;
    system->addEventListener(ParticleSystem::COMPLETE, [&] { ++completions; });
    system->setSpeed(100);
    // 20 particles over a life of 2 seconds make 10 a second. In 0.55 seconds that is 5, born at
    // 0.1 to 0.5. At 1.1 the oldest is 1 second old: it has moved 100 at the new speed and is half
    // faded.
    system->start(0.55);
    system->advanceTime(1.1);
    EXPECT_FALSE(system->isEmitting());
    ASSERT_EQ(system->numParticles(), 5);

    const auto drawn = make<QuadBatch>();
    drawn->add(system);
    const Tile& oldest = drawn->tiles().front();
    EXPECT_NEAR((oldest.bounds().center() - Point{0, 100}).length(), 0, 0.01);
    EXPECT_NEAR(oldest.bounds().width, 8, 0.01);
    EXPECT_NEAR(oldest[Corner::TopLeft].alpha, 0.5, 0.01);

    system->advanceTime(2);
    system->advanceTime(2);
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_EQ(completions, 1);
}

TEST(Armature, CarriesSlotsOnBonesThroughItsKeysAndCompletesOnce) {
    const auto skeleton = skeletonOf(R"(
        <bone name="body" x="100" alpha="0.5"/>
        <slot name="tail" parent="body" image="straight" x="10" pivotX="0"/>
        <animation name="play" duration="2">
            <track target="body"><key time="0" rotation="0"/><key time="0.5" y="7"/><key time="2" rotation="180"/></track>
            <track target="tail"><key time="1.5" image="curled"/></track>
        </animation>)");
    const auto armature = make<Armature>(skeleton->armature("rat"), atlasOf({"straight", "curled"}));
    const auto tail = armature->childByName<Image>("tail");
    std::vector<std::string> completed;
    armature->addEventListener(Armature::COMPLETE, [&](const std::string& name) { completed.push_back(name); });
    EXPECT_EQ(tail->bounds(), (Rect{110, -5, 20, 10}));
    EXPECT_FALSE(armature->play("dance"));
    ASSERT_TRUE(armature->play("play"));

    armature->advanceTime(1);
    // The key at 0.5 sets only y, so rotation runs straight from 0 to 180 and is 90 at 1 second.
    // The tail's centre lies 20 from the bone, which puts it at 100, 7 + 20.
    EXPECT_NEAR((tail->bounds().center() - Point{100, 27}).length(), 0, 1e-9);
    EXPECT_EQ(tail->alpha(), 0.5);
    EXPECT_EQ(tail->texture()->name(), "straight");

    // Both steps go past the end; the pose stays at 180 degrees, 100 - 20 = 80, and completion is
    // told once.
    armature->advanceTime(5);
    armature->advanceTime(5);
    EXPECT_NEAR((tail->bounds().center() - Point{80, 7}).length(), 0, 1e-9);
    EXPECT_EQ(tail->texture()->name(), "curled");
    EXPECT_THAT(completed, testing::ElementsAre("play"));
}

TEST(SkeletonData, SaysWhatIsWrongWithAFile) {
    const auto withKeys = [](const std::string& keys) {
        return "<bone name='a'/><animation duration='1'><track target='a'>" + keys + "</track></animation>";
    };
    // Each complaint must name the culprit or the broken rule, such as a parent that has to be
    // declared before its bone.
    const std::pair<std::string, std::string> cases[] = {
        {"<bone name='a' parent='a'/>", "not declared before"},
        {"<animation name='play'/>", "no duration"},
        {"<animation duration='1'><track target='ghost'/></animation>", "ghost"},
        {withKeys("<key time='1'/><key time='0'/>"), "out of order"},
        {withKeys("<key ease='wobbly'/>"), "wobbly"},
        {"<limb/>", "limb"},
    };
    for (const auto& [armature, complaint] : cases)
        EXPECT_THAT(skeletonOf(armature).error(), testing::HasSubstr(complaint));
}

} // namespace
} // namespace platform
