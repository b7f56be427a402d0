/*
 * Gives each atlas a tree of `Node`s, in which a picture takes a leaf of exactly its size. `pack`
 * checks and sorts the list, then `placeAll` settles the number and size of the trees and writes
 * index and position into the pictures. Only then are bitmaps made, in the order of the trees,
 * because the pictures' indices refer to that order.
 */
#include "clips/TexturePacker.h"

#include "clips/ClipError.h"

#include <algorithm>
#include <bit>

namespace clips {

namespace {

/// A rectangle of an atlas: free, taken by one picture, or split in two.
struct Node {
    int x;
    int y;
    int width;
    int height;
    bool occupied = false;
    std::vector<Node> children = {};

    static Node square(int side) { return {0, 0, side, side}; }

    // Gives the leaf taken, or null without room. A node with children never takes a picture
    // itself, as its area belongs to them.
    const Node* insert(int pictureWidth, int pictureHeight) {
        for (Node& child : children)
            if (const Node* taken = child.insert(pictureWidth, pictureHeight))
                return taken;
        const int spareWidth = width - pictureWidth;
        const int spareHeight = height - pictureHeight;
        if (!children.empty() || occupied || spareWidth < 0 || spareHeight < 0)
            return nullptr;
        if (spareWidth == 0 && spareHeight == 0) {
            occupied = true;
            return this;
        }
        // Cuts along the side with more to spare. A 60 x 90 picture in a 100 x 100 node spares 40
        // and 10, so the halves are 60 x 100 and 40 x 100; the first is cut again into 60 x 90,
        // which fits exactly, and 60 x 10.
        if (spareWidth > spareHeight)
            children = {{x, y, pictureWidth, height}, {x + pictureWidth, y, spareWidth, height}};
        else
            children = {{x, y, width, pictureHeight}, {x, y + pictureHeight, width, spareHeight}};
        return children.front().insert(pictureWidth, pictureHeight);
    }
};

int treeSize(const BitmapInfoList& pictures, std::size_t start) {
    int longestSide = 1;
    int area = 0;
    for (const auto& picture : std::span(pictures).subspan(start)) {
        longestSide = std::max({longestSide, picture->bitmapData.width(), picture->bitmapData.height()});
        area += picture->area();
        if (area >= TexturePacker::MAX_TEXELS)
            return TexturePacker::MAX_SIDE;
    }
    // Only a first guess, which `placeAll` doubles as needed: a longest side of 300 gives 512.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(longestSide)));
}

bool place(BitmapInfo& picture, std::vector<Node>& trees) {
    for (std::size_t index = 0; index < trees.size(); ++index) {
        if (const Node* node = trees[index].insert(picture.bitmapData.width(), picture.bitmapData.height())) {
            picture.atlasIndex = static_cast<int>(index);
            picture.atlasX = node->x;
            picture.atlasY = node->y;
            return true;
        }
    }
    return false;
}

std::vector<Node> placeAll(const BitmapInfoList& pictures) {
    std::size_t start = 0;
    std::vector<Node> trees{Node::square(treeSize(pictures, start))};
    for (std::size_t next = 0; next < pictures.size();) {
        if (place(*pictures[next], trees)) {
            ++next;
        } else if (trees.back().width < TexturePacker::MAX_SIDE) {
            // The larger tree starts empty, so the pictures from `start` on are placed again.
            trees.back() = Node::square(2 * trees.back().width);
            next = start;
        } else {
            // The new tree is at least as large as this picture, so the loop moves on.
            start = next;
            trees.push_back(Node::square(treeSize(pictures, start)));
        }
    }
    return trees;
}

} // namespace

std::vector<Bitmap> TexturePacker::pack(BitmapInfoList& bitmapInfoList, bool sortBitmaps) {
    if (bitmapInfoList.empty())
        throw ClipError("There is no bitmap to pack");
    // Must come before the placing: a larger picture could get an atlas beyond `MAX_SIDE`, or
    // never find room.
    for (const auto& picture : bitmapInfoList)
        if (picture->bitmapData.width() > MAX_SIDE || picture->bitmapData.height() > MAX_SIDE)
            throw ClipError("Bitmap is too large");
    if (sortBitmaps)
        std::ranges::stable_sort(bitmapInfoList, std::greater(), &BitmapInfo::area);

    std::vector<Bitmap> atlases;
    for (const Node& tree : placeAll(bitmapInfoList))
        atlases.emplace_back(tree.width, tree.height);
    for (const auto& picture : bitmapInfoList) {
        Bitmap& atlas = atlases[static_cast<std::size_t>(picture->atlasIndex)];
        atlas.copyPixels(picture->bitmapData, picture->atlasX, picture->atlasY);
    }
    return atlases;
}

} // namespace clips
