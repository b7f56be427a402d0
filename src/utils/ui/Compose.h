// Making and placing nodes in one line each. Pictures are named as the texture registry knows them.
#pragma once

#include "core/Prelude.h"
#include "platform/display/Color.h"
#include "platform/display/Container.h"
#include "platform/display/QuadBatch.h"

namespace utils {

/// A parameter that takes a container however the caller holds it: by `Ref`, pointer or reference.
struct AnyContainer {
    AnyContainer(Container* container) : pointer(container) {}
    AnyContainer(Container& container) : pointer(&container) {}
    template <class T>
    AnyContainer(const Ref<T>& container) : pointer(container.get()) {}

    Container* pointer;
};

/// Puts a node on top of the parent's children, at (x, y), and returns it.
template <class T>
Ref<T> addAt(AnyContainer parent, Ref<T> node, double x = 0, double y = 0) {
    node->setPosition(x, y);
    return parent.pointer->addChild(std::move(node));
}

/// Sets a one-line title at `size`, or smaller where its ink would reach the ends of its field: the field spans the
/// plank that the title is written on, whose nails sit at its ends.
void fitTitleBetweenEnds(TextField& field, double size);

Ref<Sprite> addSprite(AnyContainer parent, double x = 0, double y = 0);
Ref<Quad> addQuad(AnyContainer parent, const Rect& area, Color color, double alpha = 1);

Ref<Image> makeImage(std::string_view textureName);
/// A picture stored as its left half: the half, then its mirror image to its right. The two share `seam` pixels, so
/// that a half whose right edge is the middle column is not drawn twice there.
Ref<QuadBatch> makeMirroredHalves(std::string_view textureName, double seam = 0);
Ref<Image> addImage(AnyContainer parent, std::string_view textureName, double x = 0, double y = 0);
/// With its pivot in its middle, which is at (x, y).
Ref<Image> addCenteredImage(AnyContainer parent, std::string_view textureName, double x = 0, double y = 0);
/// Gives an image another picture, and that picture's size; its scale stays.
void changeImage(Image& image, std::string_view textureName);
void changeImage(Image& image, Ref<Texture> texture);

double stageWidth();
double stageHeight();
Rect stageRect();

/// Half of a difference, in whole pixels: where something starts that is centred in that much spare room.
double wholeHalf(double difference);
/// Moves a node so that the middle of its bounds is that of an area of its parent.
void centerIn(AnyNode node, const Rect& area);
void centerHorizontally(AnyNode node, double centerX);
void centerVertically(AnyNode node, double centerY);

/// These three keep the node's proportions.
void scaleToWidth(AnyNode node, double width);
void scaleToHeight(AnyNode node, double height);
/// Leaves a node that fits as it is.
void shrinkToFit(AnyNode node, double maxWidth, double maxHeight);

/// Calls back when a touch that began on the node ends, wherever the finger is lifted.
void onRelease(AnyNode node, const Callback<>& action);

} // namespace utils
