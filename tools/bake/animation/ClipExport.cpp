/*
 * Dresses a storyboard up as a timeline that the clip converter can walk, and collects the XML and
 * the one bitmap that come out. StoryboardMovie renders the pictures once and, for each frame,
 * poses one holder per cel. Driver writes the movie and, by recursion, what is in it as a flat
 * list of numbered objects, and registers the pictures with a texture list on the way. The atlas
 * is made last, when the pictures are known.
 */
#include "tools/bake/animation/ClipExport.h"

#include "clips/FrameData.h"
#include "clips/TextureList.h"
#include "clips/TimelineMovie.h"

#include <cmath>
#include <deque>
#include <map>

namespace bake {

namespace {

using clips::ObjectType;
using clips::TimelineObject;

// The picture is rendered once, at the scale of the clip, so the bounds are in scaled pixels while
// the holders' positions stay in HD.
class Artwork : public TimelineObject {
public:
    Artwork(const Picture& picture, double scale)
        : _name(picture.name), _bitmap(picture.render(picture.sizeAt(scale, scale))) {}

    Kind kind() const override { return Kind::Bitmap; }
    std::string name() const override { return _name; }
    Rect bounds() const override { return _bitmap.rect(); }
    void draw(Bitmap& target, Point translation) const override {
        target.copyPixels(_bitmap, static_cast<int>(translation.x), static_cast<int>(translation.y));
    }

private:
    std::string _name;
    Bitmap _bitmap;
};

// Frames move a holder and not the picture in it, because a frame's matrix would undo the picture's child scale.
class Holder : public TimelineObject {
public:
    // Keeps a reference, so the artwork has to outlive the holder and stay where it is.
    explicit Holder(Artwork& artwork) : _artwork(artwork) {}

    // Must come before name(), alpha() and matrix(), which read the cel without a check. The cel
    // is pointed to and not copied, so the storyboard must stay unchanged meanwhile.
    void pose(const Storyboard::Cel& cel) { _cel = &cel; }

    Kind kind() const override { return Kind::Container; }
    std::string name() const override { return _cel->slot; }
    double alpha() const override { return rounded(_cel->alpha); }
    Matrix matrix() const override {
        const auto [a, b, c, d, tx, ty] = _cel->matrix;
        return {rounded(a), rounded(b), rounded(c), rounded(d), rounded(tx), rounded(ty)};
    }
    std::vector<TimelineObject*> children() override { return {&_artwork}; }

private:
    // Further digits would only lengthen the file.
    static double rounded(double number) { return std::round(number * 1e4) / 1e4; }

    Artwork& _artwork;
    const Storyboard::Cel* _cel = nullptr;
};

class StoryboardMovie : public clips::TimelineMovie {
public:
    StoryboardMovie(const Storyboard& storyboard, std::string name, double scale)
        : _storyboard(storyboard), _name(std::move(name)) {
        for (const Picture& picture : storyboard.pictures)
            _artworks.emplace_back(picture, scale);
    }

    std::string name() const override { return _name; }
    int totalFrames() const override { return static_cast<int>(_storyboard.frames.size()); }
    std::vector<TimelineObject*> children() override { return _shown; }

    // Frames count from 1: frame 1 shows `frames[0]`, and a number out of range makes at() throw.
    // The list from children() holds until the next call.
    void showFrame(int frame) override {
        _shown.clear();
        for (const Storyboard::Cel& cel : _storyboard.frames.at(static_cast<std::size_t>(frame - 1))) {
            // A slot that shows the same picture again gets the same holder, so the converter
            // meets one object that moves. A slot that changes its picture gets another holder.
            // Elements of a map stay in place, which keeps the pointers in `_shown` good as more
            // are added.
            Holder& holder = _holders.try_emplace({cel.slot, cel.picture}, _artworks[cel.picture]).first->second;
            holder.pose(cel);
            _shown.push_back(&holder);
        }
    }

private:
    const Storyboard& _storyboard;
    std::string _name;
    // Filled by the constructor and left alone afterwards, as the holders refer to its elements.
    std::deque<Artwork> _artworks;
    std::map<std::pair<std::string, std::size_t>, Holder> _holders;
    std::vector<TimelineObject*> _shown;
};

// Good for one conversion: the document, the count and the textures pile up in the members, and a
// second convert() would add to them.
class Driver {
public:
    explicit Driver(Place place) : _place(std::move(place)) {}

    ExportedClip convert(clips::TimelineMovie& movie) {
        writeObject(movie);
        // Has to follow writeObject(), which fills `_textures`, and to precede the lookup of
        // "TextureAtlas" below, as `_atlases` starts out empty.
        std::vector<Bitmap> bitmaps = _textures.exportTextureAtlases(_atlases);
        if (bitmaps.size() > 1)
            throw SourceError(_place, "the pictures of a clip must fit one atlas");
        _atlases.child("TextureAtlas").setAttribute("imagePath", movie.name() + ".png");
        _document.setAttribute("version", "1").setAttribute("frameRate", Storyboard::FRAME_RATE);
        return {_document, std::move(bitmaps.front())};
    }

private:
    Xml writeObject(TimelineObject& source) {
        // The element is appended before its children are written, so an object's number is its
        // place in the list: the movie is 0, its first holder 1 and the picture in that holder 2.
        Xml object = _objects.appendChild("object").setAttribute("name", source.name());
        ++_objectCount;
        if (auto* movie = dynamic_cast<clips::TimelineMovie*>(&source))
            writeMovie(*movie, object.setAttribute("type", ObjectType::MOVIE_CLIP));
        else if (source.isPicture())
            writeImage(source, object.setAttribute("type", ObjectType::IMAGE));
        else
            writeSprite(source, object.setAttribute("type", ObjectType::SPRITE));
        return object;
    }

    void writeMovie(clips::TimelineMovie& movie, Xml object) {
        // Through this the converter hands children back to writeObject(), so they join the same
        // numbered list.
        const auto convertChild = [&](TimelineObject& child) { return writeObject(child); };
        object.appendCopy(clips::FrameData::importFromTimeline(movie, convertChild).exportToXML());
        Xml scene = object.appendChild("scenes").appendChild("scene");
        scene.setAttribute("name", "play").setAttribute("numFrames", movie.totalFrames());
    }

    void writeSprite(TimelineObject& container, Xml object) {
        Xml children = object.appendChild("children");
        for (TimelineObject* child : container.children()) {
            // The count is read before the child is written, and so equals the number that the
            // child is about to get. After writeObject() it would be too high.
            children.appendChild("child").setAttribute("object", _objectCount);
            clips::writePlacement(writeObject(*child), child->matrix(), child->alpha());
        }
    }

    void writeImage(const TimelineObject& picture, const Xml& object) {
        clips::BitmapInfo& info = _textures.getBitmapInfoFromDisplayObject(picture);
        // Another name means that the texture list has matched this picture with an earlier one,
        // which the clip would then show in its place.
        if (info.name != picture.name())
            throw SourceError(_place, "the converter takes \"" + picture.name() + "\" for \"" + info.name +
                                          "\", as their sizes and top left corners agree: change a size");
        info.xmlList.push_back(object);
    }

    Place _place;
    // Must be declared before the two elements below, which are made from it, in the order in
    // which they stand in the file.
    Xml _document = Xml::element("clip");
    Xml _atlases = _document.appendChild("atlases");
    Xml _objects = _document.appendChild("objects");
    int _objectCount = 0;
    clips::TextureList _textures;
};

} // namespace

// The movie refers to the storyboard and the driver to neither after convert() returns. Faults of
// the converter know no source file, so they are thrown again with the storyboard's place.
ExportedClip exportClip(const Storyboard& storyboard, const std::string& name, double pictureScale) {
    StoryboardMovie movie(storyboard, name, pictureScale);
    try {
        return Driver(storyboard.place).convert(movie);
    } catch (const clips::ClipError& fault) {
        throw SourceError(storyboard.place, fault.what());
    }
}

} // namespace bake
