/*
 * Builds the map from output path to recipe for everything the game loads; nothing is cooked here.
 * Each step adds recipes either straight to the plan or to one of the archives being gathered, and
 * the archives become recipes themselves at the very end. Steps that ask for an atlas also note
 * its name, from which the warning about unused atlases is drawn. Most steps run under the
 * findings' guard, so that one faulty source does not hide the faults of others.
 */
#include "tools/bake/Planner.h"

#include "core/StaticAtlas.h"
#include "platform/display/Atf.h"
#include "tools/bake/Content.h"
#include "tools/bake/Findings.h"
#include "tools/bake/Fonts.h"
#include "tools/bake/Textures.h"
#include "tools/bake/animation/ClipExport.h"
#include "tools/bake/sound/Mp3Encoder.h"

#include <algorithm>

namespace bake {

namespace {

using core::StaticAtlas;

// Applied to the vertical scale of the rat atlases only.
constexpr double RAT_SQUASH = 0.5;

// These atlases become files of their own in the definition's folder, unlike those of ATLAS_LIST,
// which go into an archive.
constexpr std::array DEGRADATIONS{StaticAtlas::ANIM_DEGRAD_VIRUS, StaticAtlas::ANIM_DEGRAD_MECHA,
                                  StaticAtlas::ANIM_DEGRAD_RADIOACTIF};

// Each clip, and the skeleton that it is converted from.
const std::map<std::string, std::string> CLIPS{{StaticAtlas::ANIM_GAIN, StaticAtlas::ANIM_GAIN},
                                               {StaticAtlas::ANIM_BOOSTER, StaticAtlas::DG_ANIM_BOOSTER}};

// The files of data/ that go into an archive, and which.
const std::map<std::string, std::string> PACKED_DATA{{"Cards.xml", "xml/Cards.bin"},
                                                     {"maps.xml", "xml/maps_boss.bin"},
                                                     {"boss.xml", "xml/maps_boss.bin"},
                                                     {"bossDisplays.xml", "xml/maps_boss.bin"}};

// Serves for one plan only, since plan() moves the result out.
class Planner {
public:
    Planner(const Content& content, Findings& findings) : _content(content), _findings(findings) {}

    // The order matters in two places: every step that looks up an atlas comes before the warning,
    // and every step that adds to an archive comes before the archives are turned into recipes.
    Plan plan(const std::vector<Definition>& definitions) {
        for (const Definition& definition : definitions) {
            _findings.attempt([&] { planScreenAtlases(definition); });
            _findings.attempt([&] { planRats(definition); });
            _findings.attempt([&] { planBooster(definition); });
            planZones(definition);
        }
        planClips();
        // A step cut short by an error may not have reached all its atlases, and they would be
        // reported as unused without reason.
        if (_findings.errors().empty())
            warnOfUnusedAtlases();
        planImages();
        planTexts();
        planData();
        _plan["xml/UIBuilder.xml"] = verbatim(_content.layouts.merged().toXml());
        forEachSource("fonts", ".xml", &Planner::planFont);
        forEachSource("particles", ".pex", &Planner::planParticles);
        forEachSource("sound", ".score", &Planner::planSound);
        // A recipe's key is built from those of its ingredients, so an archive can be made only
        // when its list of files is complete.
        for (const auto& [path, files] : _archives)
            _plan[path] = archiveOf(files);
        // A member is not moved by a plain return, so without std::move the whole map would be
        // copied.
        return std::move(_plan);
    }

private:
    // The name is the file's path in its folder, without the extension.
    using Step = void (Planner::*)(const Path& file, const std::string& name);

    void forEachSource(const Path& folder, std::string_view extension, Step step) {
        for (const Path& file : listFiles(_content.folder / folder, extension))
            _findings.attempt([&] { (this->*step)(file, relativeName(file, _content.folder / folder, "")); });
    }

    // The game opens every atlas it knows, so one without pictures is baked empty.
    const std::vector<Picture>& picturesOf(const std::string& atlas) {
        // Static, because a reference to it is handed out.
        static const std::vector<Picture> none;
        const auto found = _content.atlases.find(atlas);
        // Noted whether or not the content has such an atlas.
        _usedAtlases.insert(atlas);
        return found != _content.atlases.end() ? found->second : none;
    }

    void planScreenAtlases(const Definition& definition) {
        // This reference stays valid while add() and the loop below create further archives, as a
        // std::map does not move its elements.
        Plan& descriptions = _archives[definition.folder() + "textures_xml.bin"];
        const auto add = [&](const std::string& name, Plan& textures, const std::string& folder) {
            const auto [texture, description] = atlasOf(name, picturesOf(name), definition.scale, definition.scale);
            textures[folder + name + ".atf"] = texture;
            descriptions[name + ".xml"] = description;
        };
        // Inside the archive the names carry no folder. The textures go to atlas.bin while their
        // descriptions go to textures_xml.bin.
        for (const char* name : StaticAtlas::ATLAS_LIST)
            add(name, _archives[definition.folder() + "atlas.bin"], "");
        // Here the texture's name is a path in the output folder, so it needs the definition's
        // folder. The description joins the others in the archive.
        for (const char* name : DEGRADATIONS)
            add(name, _plan, definition.folder());
    }

    void planRats(const Definition& definition) {
        for (int number = 1; number <= RAT_ATLASES; ++number) {
            // The names count from "rats1". At a definition scale of 1, the pictures keep their
            // width and get half their height.
            const std::string name = "rats" + std::to_string(number);
            const auto [texture, description] =
                atlasOf(name, picturesOf(name), definition.scale, definition.scale * RAT_SQUASH);
            _plan[definition.folder() + "rats/" + name + ".atf"] = texture;
            _archives[definition.folder() + "rats.bin"][name + ".xml"] = description;
        }
    }

    void planBooster(const Definition& definition) {
        const std::string name = StaticAtlas::DG_ANIM_BOOSTER;
        const auto [texture, description] = atlasOf(name, picturesOf(name), definition.scale, definition.scale);
        _plan[definition.folder() + "animations/" + name + ".atf"] = texture;
        Plan& archive = _archives[definition.folder() + "DGanimations_xml.bin"];
        archive[name + ".xml"] = description;
        // The skeleton is scaled like the pictures, so that its positions still fit them. Without
        // a skeleton the archive holds just the atlas description.
        if (_content.skeletons.contains(name))
            archive[name + "_skeleton.xml"] =
                verbatim(scaledSkeleton(_content.skeletons.at(name), definition.scale).toXml());
    }

    // Whichever definitions are asked for: the game takes its clips from these two even on larger displays.
    void planClips() {
        // Creates both archives even when the content has no skeleton for any clip; they are then
        // baked empty.
        for (const Definition& definition : {SD, HD})
            _archives.try_emplace(definition.folder() + "animations_xml.bin");
        for (const auto& [clip, skeleton] : CLIPS)
            if (_content.skeletons.contains(skeleton))
                _findings.attempt([&] { planClip(clip, skeleton); });
    }

    void planClip(const std::string& name, const std::string& skeletonName) {
        const Element& skeleton = _content.skeletons.at(skeletonName);
        // Shared, because the recipes that use it are cooked long after this method has returned.
        // Four recipes hold on to the one storyboard.
        const auto storyboard = std::make_shared<const Storyboard>(skeleton, skeletonName, picturesOf(skeletonName));
        // Everything the clip is made from goes into the description and so into the key: the
        // clip's name, the skeleton, and each picture's name and drawing. An input left out here
        // could change without the clip being baked again.
        std::string sources = name + skeleton.toXml();
        for (const Picture& picture : storyboard->pictures)
            sources += picture.name + picture.svg;
        for (const Definition& definition : {SD, HD}) {
            // Captures by value, including a copy of the definition, since the loop variable is
            // gone by the time of cooking. The atlas and the document each run the export for
            // themselves, as either may be cooked without the other.
            const auto convert = [=] { return exportClip(*storyboard, name, definition.scale); };
            // The words "clip atlas" and "clip" keep the two keys apart although the sources are
            // the same, and the folder does so for SD and HD.
            _plan[definition.folder() + name + ".atf"] =
                makeRecipe("clip atlas " + definition.folder() + sources, {},
                           [convert](const auto&) { return encodeAtf(convert().atlas); });
            _archives[definition.folder() + "animations_xml.bin"][name + ".xml"] =
                makeRecipe("clip " + definition.folder() + sources, {},
                           [convert](const auto&) { return toBytes(convert().document.toString()); });
        }
    }

    void planZones(const Definition& definition) {
        for (const Picture& zone : _content.zones) {
            const Size size = zone.sizeAt(definition.scale, definition.scale);
            _plan[definition.folder() + "maps/" + zone.name + ".atf"] = atfOf(zone, size);
        }
    }

    void warnOfUnusedAtlases() {
        // Finds atlases that have pictures but whose name no step has asked for, such as a
        // misspelt folder.
        for (const auto& [name, pictures] : _content.atlases)
            if (!_usedAtlases.contains(name))
                _findings.warn({_content.folder / "art" / name}, "the game loads no atlas of this name");
    }

    void planImages() {
        // Images do not depend on the definitions: each is baked once, under the path the content
        // gives it, and an ATF is drawn at its full declared size.
        for (const auto& [path, picture] : _content.images)
            _plan[path] = picture.format == "atf" ? atfOf(picture, picture.sizeAt(1, 1)) : pngOf(picture);
    }

    void planTexts() {
        for (const std::string_view language : Texts::LANGUAGES) {
            // One archive for each language, with all the tables in it. The tips are one file for
            // all languages.
            Plan& archive = _archives["xml/" + std::string(language) + "/i18n.bin"];
            for (const std::string_view table : Texts::TABLES)
                archive[std::string(table) + ".xml"] = verbatim(_content.texts.tableXml(table, language));
        }
        _plan["xml/LoadingText.xml"] = verbatim(_content.texts.tipsXml());
    }

    void planData() {
        for (const Path& file : listFiles(_content.folder / "data")) {
            // The path below data/ decides: "boss.xml" goes into the archive xml/maps_boss.bin
            // under its own name, and a file not listed in PACKED_DATA goes to xml/ as it is. Only
            // the chosen branch runs, so no empty entry appears in the other map.
            const std::string name = file.lexically_relative(_content.folder / "data").generic_string();
            const auto packed = PACKED_DATA.find(name);
            (packed != PACKED_DATA.end() ? _archives[packed->second][name] : _plan["xml/" + name]) =
                verbatim(readFile(file));
        }
    }

    void planFont(const Path& file, const std::string& name) {
        // The font itself gets the bare file name, while the output keeps any subfolder.
        const auto [picture, description] = fontOf(Element::load(file), file.stem());
        _plan["glyphes/" + name + ".png"] = picture;
        _plan["glyphes/" + name + ".xml"] = description;
    }

    void planParticles(const Path& file, const std::string& name) {
        // Written out from the parsed element instead of copied byte by byte.
        _plan["particules/" + name + ".pex"] = verbatim(Element::load(file).toXml());
    }

    void planSound(const Path& file, const std::string& name) {
        std::vector<Path> sources = listFiles(_content.folder / "sound", ".voices");
        // The score comes after all the voices, so they are read by the time it is.
        sources.push_back(file);
        Score score;
        std::string description = "sound";
        for (const Path& source : sources) {
            const std::string text = readFile(source);
            score.read(text, source);
            // The text of every source enters the key, so a change to any voice bakes all sounds
            // again. The name does not, so two equal scores share one cached result.
            description += "\n" + text;
        }
        // The score is copied into the recipe, which outlives this method.
        _plan["sounds/" + name + ".mp3"] =
            makeRecipe(description, {}, [score](const auto&) { return encodeMp3(mixScore(score)); });
    }

    const Content& _content;
    Findings& _findings;
    Plan _plan;
    // The files of each archive, by the archive's path in the output folder.
    std::map<std::string, Plan> _archives;
    std::set<std::string> _usedAtlases;
};

} // namespace

Plan planFiles(const Content& content, const std::vector<Definition>& definitions, Findings& findings) {
    return Planner(content, findings).plan(definitions);
}

} // namespace bake
