// The one registry of atlases, textures, compressed textures, XML and bitmaps, all by name. An atlas is built when it
// is first asked for; its bytes and description outlive its removal, so building it again reads no file.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Xml.h"
#include "platform/display/TextureAtlas.h"

namespace core {

/// Where an atlas comes from: rootPath/[device/][definition/][subPath/]name.atf, unless its bytes are registered.
struct AtlasOptions {
    /// False builds it from a bitmap or a ".png" file.
    bool fromATF = true;
    /// "auto" is the definition of the stage.
    std::string definition = "auto";
    /// The XML under the atlas's name describes a clip, and holds the atlas's description inside.
    bool useClipData = false;
    bool useDevicePath = false;
    bool useDefinitionPath = true;
    /// The texture's scale when it is read from a file; -1 is that of the stage.
    double scaleFactor = -1;
    std::string rootPath = "textures";
    std::string subPath{};
    /// Called instead of the answer when the atlas cannot be built, which is reported either way.
    Callback<> onFailure{};
};

class GpuAssets {
public:
    using AtlasCallback = Callback<Ref<TextureAtlas>>;

    static constexpr const char* PREFIX_ATF = "atf";
    static constexpr const char* PREFIX_XML = "xml";
    static constexpr const char* PREFIX_BITMAP = "bitmap";

    /// The store of atlases and textures.
    static const Ref<AssetManager>& assetManager();
    static void setAssetManager(Ref<AssetManager> store);

    /// Answers at once when the atlas is built, else on a later turn; requests made meanwhile share one upload. An
    /// atlas that arrives when all who asked for it are destroyed is let go.
    static void getTextureAtlasAsync(const std::string& name, AtlasCallback async, const AtlasOptions& options = {});
    /// These two always read the file.
    static void loadFromATF(const std::string& name, AtlasCallback async,
                            const AtlasOptions& options = {.useDevicePath = true});
    static void loadFromBITMAP(const std::string& name, AtlasCallback async,
                               const AtlasOptions& options = {.useDevicePath = true});
    /// Builds the atlas from its registered bytes and XML at a scale of the caller's choice; answers like the above.
    static void uploadAtlas(const std::string& name, double scale, AtlasCallback async, Callback<> onFailure = {});

    static void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas);
    static Ref<TextureAtlas> getTextureAtlas(std::string_view name);
    static bool existTextureAtlas(std::string_view name);
    /// An atlas under an `AtlasLease` goes only when the last lease ends.
    static void removeTextureAtlas(const std::string& name, bool dispose = true);

    static void addTexture(const std::string& name, Ref<Texture> texture);
    /// A texture added by name, or a region of any atlas. A missing one gives null and is reported as a problem.
    static Ref<Texture> getTexture(std::string_view name);
    /// The same for a texture that may well be absent.
    static Ref<Texture> findTexture(std::string_view name);
    static bool existTexture(std::string_view name);
    static void removeTexture(std::string_view name);

    static void addATF(const std::string& name, Ref<const Bytes> bytes);
    /// Keeps a copy; an empty view registers nothing.
    static void addATF(const std::string& name, ByteView bytes);
    static Ref<const Bytes> getATF(const std::string& name);
    static bool existATF(const std::string& name);
    static void removeByteATF(const std::string& name);

    static void addXML(const std::string& name, Xml xml);
    /// The absent element when there is none.
    static Xml getXML(const std::string& name);
    static bool existXML(const std::string& name);
    static void removeXML(const std::string& name);

    static void addBitmap(const std::string& name, Ref<const Bitmap> bitmap);
    static Ref<const Bitmap> getBitmap(const std::string& name);
    static bool existBitmap(const std::string& name);
    static void removeBitmap(const std::string& name);
};

/// Keeps an atlas from being removed. When the last lease ends the atlas goes, unless it was there before the first
/// and nobody has asked for its removal.
class AtlasLease : public Object {
public:
    explicit AtlasLease(std::string atlasName);
    ~AtlasLease() override;

protected:
    void tearDown() override;

private:
    void release();

    std::string _atlasName;
};

} // namespace core
