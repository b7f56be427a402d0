/*
 * Looks up a clip's XML by name, has `ClipImporter` build it, and optionally scales it from the
 * definition it was drawn for to the device's.
 */
#include "clips/GetConvertedClip.h"

#include "clips/ClipImporter.h"
#include "core/DisplayScale.h"
#include "core/GpuAssets.h"

namespace clips {

namespace {

constexpr double HD_SIZE = 2;

std::optional<double> sizeOf(std::string_view definition) {
    constexpr std::pair<std::string_view, double> SIZES[] = {
        {TextureType::SD, 1}, {TextureType::HD, HD_SIZE}, {TextureType::XHD, 4}};
    for (const auto& [name, size] : SIZES)
        if (name == definition)
            return size;
    return std::nullopt;
}

} // namespace

Ref<ConvertedClip> GetConvertedClip::withName(const std::string& name, bool autoScale, std::string_view baseType,
                                              double scaleChild) {
    const Xml document = GpuAssets::getXML(name);
    if (!document)
        throw ClipError("There is no clip \"" + name + "\".");
    const auto clip = ClipImporter::importFromATF(document, scaleChild);
    // A clip for HD on an XHD device gets 4 / 2 = 2, and on an SD device 0.5. An unknown
    // `baseType` counts as HD; an unknown device definition leaves the scale alone.
    if (const auto device = sizeOf(DisplayScale::textureType); autoScale && device)
        clip->setScale(*device / sizeOf(baseType).value_or(HD_SIZE));
    return clip;
}

} // namespace clips
