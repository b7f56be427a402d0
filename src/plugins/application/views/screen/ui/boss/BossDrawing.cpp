/*
 * Turns a boss's data into a display figure or a square portrait texture. The composed kind is
 * built by addParts, tintParts and stackParts in that order, since the later two find the parts by
 * the names that addParts gives them; its portrait is that figure drawn into a texture and framed
 * by faceOf. The major kind takes one picture through queuedPicture and either scales it whole or
 * cuts the face out of it.
 */
#include "plugins/application/views/screen/ui/boss/BossDrawing.h"

#include "fw/tools/loaders/AssetsManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/RenderTexture.h"
#include "utils/Toolkit.h"

#include <algorithm>

namespace game {
namespace {

// In units of the 480 by 320 layout.
constexpr double MAJOR_HEIGHT = 125;
constexpr double MAJOR_PORTRAIT_SIDE = 90;
constexpr double PORTRAIT_MARGIN = 5;

/// The square at the top of a major boss's picture that holds the face, in its pixels.
constexpr double MAJOR_FACE_SIDE = 360;

constexpr std::size_t EXTENSION_LENGTH = 4;

/// From the back. Every other part ends in front of these.
constexpr const char* LAYERS[] = {"back_hair", "head",    "body",     "whiteEyes", "eye1",
                                  "eye2",      "eyeLids", "eyeBrows", "mouth",     "nose"};

// A part without a row in TINTS, such as the body, keeps its own colours.
struct Tint {
    const char* colour;
    const char* part;
};

constexpr Tint TINTS[] = {
    {"skinColor", "head"},      {"skinColor", "nose"},     {"skinColor", "eyeLids"}, {"hairColor", "hair"},
    {"hairColor", "back_hair"}, {"hairColor", "eyeBrows"}, {"eyeColor", "eye1"},     {"eyeColor", "eye2"},
};

std::string partName(const std::string& tag) {
    return "bossDisplay_" + tag;
}

Ref<Image> partOf(const Container& figure, const std::string& tag) {
    return figure.childByName<Image>(partName(tag));
}

std::string stemOf(const std::string& path) {
    const std::string file = split(path, "/").back();
    // Cuts a dot and three letters: "parts/nose1.png" gives "nose1". The min keeps the length from
    // wrapping round when the name is shorter than four characters.
    return file.substr(0, file.size() - std::min(file.size(), EXTENSION_LENGTH));
}

void addParts(Container& figure, const Xml& look) {
    const double ratio = DisplayScale::ratioXHDToCurrent;
    for (const Xml& part : look.children()) {
        // Gender "male" and "parts/nose1.png" look up "male_nose1". The colour elements are
        // children of the look too, and drop out here as long as no texture has the name made from
        // their text.
        const Ref<Texture> texture = GpuAssets::findTexture(look.attribute("gender") + "_" + stemOf(part.text()));
        if (!texture)
            continue;
        addAt(figure, make<Image>(texture), part.numberAttribute("x") * ratio, part.numberAttribute("y") * ratio)
            ->setName(partName(part.name()));
    }
}

void tintParts(const Container& figure, const Xml& look) {
    for (const auto& [colour, tag] : TINTS) {
        if (const Ref<Image> part = partOf(figure, tag))
            part->setColor(static_cast<Color>(look.child(colour).intText(WHITE)) & WHITE);
    }
}

void stackParts(Container& figure, bool headOverBody) {
    int index = 0;
    for (const char* tag : LAYERS) {
        // The index moves on only when a part is found, so a missing one leaves no hole. Children
        // hair, body, head come out as head, body, hair.
        if (const Ref<Image> part = partOf(figure, tag))
            figure.swapChildren(part, figure.childAt(index++));
    }
    const Ref<Image> head = partOf(figure, "head");
    const Ref<Image> body = partOf(figure, "body");
    if (headOverBody && head && body)
        figure.swapChildren(head, body);
}

/// The head, grown to hold hair that is higher or wider.
Rect faceOf(const Container& figure) {
    const Ref<Image> head = partOf(figure, "head");
    Rect face = head ? head->bounds() : Rect{};
    if (const Ref<Image> hair = partOf(figure, "hair")) {
        const double above = std::max(0.0, face.y - hair->y());
        face.y -= above;
        face.height += above;
        face.width = std::max(face.width, hair->width());
    }
    return face;
}

} // namespace

Ref<Container> BossDrawing::compose(const Xml& look) {
    const auto figure = make<Sprite>();
    figure->setName(look.attribute("gender"));
    addParts(*figure, look);
    tintParts(*figure, look);
    stackParts(*figure, look.attribute("big") == "1");
    return figure;
}

Ref<Texture> BossDrawing::composedPortrait(const Xml& look) {
    const Ref<Container> figure = compose(look);
    const Rect face = faceOf(*figure);
    const double margin = convertSize(PORTRAIT_MARGIN);
    const double side = face.height + 2 * margin;
    const auto portrait = make<RenderTexture>(side, side);
    // Moves the face's middle to the square's middle and its top to the margin. A face at y 25,
    // 115 high, with a margin of 5 gives a side of 125 and a shift of -20 upwards, leaving 5 free
    // above and below.
    portrait->draw(figure, Matrix::translation(side / 2 - face.center().x, margin - face.y));
    figure->destroy();
    return portrait;
}

Ref<Container> BossDrawing::major(const std::string& picture) {
    const auto figure = make<Sprite>();
    figure->setName(MAJOR);
    figure->addChild(make<Image>(queuedPicture(picture)))->setName("imgRender");
    figure->alignPivot(0.5, 0);
    scaleToHeight(figure, convertSize(MAJOR_HEIGHT));
    return figure;
}

Ref<Texture> BossDrawing::majorPortrait(const std::string& picture) {
    const Ref<Texture> whole = queuedPicture(picture);
    // Takes a strip of 360 around the middle: a picture 500 wide is cut from 70 to 430. The
    // picture has to be at least 360 each way for the region to lie inside it.
    const double left = wholeHalf(whole->width()) - MAJOR_FACE_SIDE / 2;
    const auto face = make<Image>(whole->region({left, 0, MAJOR_FACE_SIDE, MAJOR_FACE_SIDE}));
    const double side = convertSize(MAJOR_PORTRAIT_SIDE);
    face->setSize(side, side);
    const auto portrait = make<RenderTexture>(side, side);
    portrait->draw(face);
    return portrait;
}

Ref<Texture> queuedPicture(const std::string& id) {
    const Ref<const Bitmap> bitmap = AssetsManager::ASSETS[id].bitmap;
    const Ref<Texture> texture = Texture::fromBitmap(bitmap ? *bitmap : Bitmap(1, 1));
    texture->setName(id);
    return texture;
}

Ref<Texture> sharedQueuedPicture(const std::string& id) {
    // queuedPicture makes a new texture at each call, so without this test a caller that redraws
    // often would pile up copies.
    if (!GpuAssets::existTexture(id))
        GpuAssets::addTexture(id, queuedPicture(id));
    return GpuAssets::getTexture(id);
}

} // namespace game
