// A picture that images can show, or a region of one. Its logical size is its pixels divided by its scale.
//
// `destroy()` frees the pixels at once: from then on the texture and its regions draw nothing. A region owns no pixels,
// so destroying one changes nothing. Without `destroy()` the pixels go with the last reference.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Caption.h"
#include "platform/events/Callback.h"

#include <string>
#include <vector>

namespace platform {

class Surface;

class Texture : public Object {
public:
    static Ref<Texture> fromBitmap(Bitmap bitmap, double scale = 1);
    /// Null for a damaged file. The bytes are unpacked when the texture is first drawn.
    static Ref<Texture> fromAtf(std::shared_ptr<const Bytes> atf, double scale = 1);
    /// The same, answered on a later turn of the loop.
    static void fromAtfAsync(std::shared_ptr<const Bytes> atf, double scale, Callback<Ref<Texture>> done);

    /// A part of this texture, given in its logical units.
    Ref<Texture> region(const Rect& area);

    double width() const { return _width; }
    double height() const { return _height; }
    double scale() const { return _scale; }
    Rect rect() const { return {0, 0, _width, _height}; }

    /// Its name in an atlas or an asset manager, if it has one.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// In logical units.
    const std::vector<Caption>& captions() const { return _captions; }

    /// Replaces the pixels of the whole picture, even through a region. Logical sizes and regions stay as they are.
    void upload(Bitmap bitmap);
    /// False, changing nothing, for a damaged file.
    bool uploadAtf(std::shared_ptr<const Bytes> atf);

    /// For pictures that stay for the whole run and are never drawn into, such as fonts and the atlases that every
    /// screen uses: they are then drawn together, in few draw calls. A later upload gives up the mark.
    void markLasting() const;

    bool isDisposed() const { return !surface(); }
    /// The pixels of the whole picture; null once they are disposed of.
    const std::shared_ptr<Surface>& surface() const { return (_whole ? *_whole : *this)._surface; }
    /// Where this texture lies on the surface, as fractions of it.
    const Rect& surfaceArea() const { return _surfaceArea; }

protected:
    Texture(std::shared_ptr<Surface> surface, double scale);
    Texture(Texture& parent, const Rect& area);

    void tearDown() override;
    /// Does nothing once the picture is disposed of.
    void setSurface(std::shared_ptr<Surface> surface);

    std::shared_ptr<Surface> _surface;
    std::vector<Caption> _captions;

private:
    friend class Factory;

    Ref<Texture> _whole;
    Rect _surfaceArea{0, 0, 1, 1};
    double _width;
    double _height;
    double _scale;
    std::string _name;
};

} // namespace platform
