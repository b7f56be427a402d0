/*
 * Exports a small skeleton as a clip, imports it back through its XML text and atlas, and steps it
 * beside an armature built from the same skeleton. The two are compared frame by frame in texture
 * name, alpha and the place of two corners, at full and at half scale. Both must be advanced
 * together, as nothing else ties a clip frame to a moment of the armature.
 */
#include "tools/bake/animation/ClipExport.h"

#include "clips/ClipImporter.h"
#include "platform/display/Armature.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "tools/bake/SvgLibrary.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

// The keys at 0.24 and 0.31 fall between frames, which lie 1/60 s apart: blue is due from frame 16
// (15/60 = 0.25) and the twin is gone from frame 20 (19/60 = 0.317).
constexpr std::string_view SKELETON = R"(<skeleton><armature name="show">
    <bone name="arm" x="30"/>
    <slot name="hand" parent="arm" image="red" y="12" pivotX="0"/>
    <slot name="twin" image="red" x="-20"/>
    <animation name="play" duration="0.5">
      <track target="arm"><key time="0" rotation="0" scale="1"/><key time="0.5" rotation="90" scale="2"/></track>
      <track target="hand"><key time="0.24" image="blue"/></track>
      <track target="twin"><key time="0" alpha="1"/><key time="0.31" alpha="0"/></track>
    </animation></armature></skeleton>)";

// The name doubles as the fill, so it must be a colour that SVG knows. The square of 99 is larger
// than either picture, so `size` alone sets the extent.
Picture plain(const std::string& name, const std::string& size) {
    const std::string svg = "<svg " + size + "><rect width='99' height='99' fill='" + name + "'/></svg>";
    return composePictures(name, Element::parse(svg, name), SvgLibrary()).front();
}

void expectSameLook(const Image& played, const Image& source) {
    EXPECT_EQ(played.texture()->name(), source.texture()->name());
    // The clip's image sits in a sprite that carries the alpha, while the armature's image carries
    // its own.
    EXPECT_NEAR(played.parent()->alpha(), source.alpha(), 0.001);
    for (const double share : {0.0, 1.0}) {
        const auto corner = [share](const Image& image) {
            return image.localToGlobal({image.localBounds().width * share, image.localBounds().height});
        };
        EXPECT_LT((corner(played) - corner(source)).length(), 0.01);
    }
}

TEST(ClipExportTest, AConvertedClipMatchesItsSkeletonFrameByFrameInBothDefinitions) {
    const Storyboard storyboard(Element::parse(SKELETON, "show.xml"), "show",
                                {plain("red", "width='20' height='10'"), plain("blue", "width='8' height='16'")});
    const auto atlas = make<TextureAtlas>(Texture::fromBitmap(Bitmap(20, 16)));
    atlas->addRegion("red", {0, 0, 20, 10});
    atlas->addRegion("blue", {0, 0, 8, 16});

    for (const double scale : {1.0, 0.5}) {
        const ExportedClip exported = exportClip(storyboard, "show", scale);
        EXPECT_EQ(exported.document.descendants("SubTexture").size(), 2U) << "a repeated picture is packed once";
        // The importer is given 1 / scale, so a half-size export is enlarged twice and compares in
        // the skeleton's own units.
        const auto clip = clips::ClipImporter::importFromBitmap(*Xml::parse(exported.document.toString()),
                                                                {exported.atlas}, 1 / scale);
        const auto source = make<Armature>(SkeletonData::parse(*Xml::parse(SKELETON))->armature("show"), atlas);
        source->play("play");
        ASSERT_EQ(clip->totalFrames(), 30);
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            SCOPED_TRACE(frame);
            ASSERT_EQ(clip->currentFrame(), frame);
            // A slot at alpha 0 has no child in the clip. The twin is the second child, so index 0
            // still pairs hand with hand once it is gone.
            ASSERT_EQ(clip->numChildren(), source->childAt(1)->alpha() > 0 ? 2 : 1);
            for (int i = 0; i < clip->numChildren(); ++i)
                expectSameLook(*as<Image>(as<Sprite>(clip->childAt(i))->childAt(0)), *as<Image>(source->childAt(i)));
            clip->advanceTime(1.0 / 60);
            source->advanceTime(1.0 / 60);
        }
    }
}

} // namespace
} // namespace bake
