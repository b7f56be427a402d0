// Paints nodes into a draw list.
#pragma once

#include "platform/display/Painter.h"
#include "platform/display/render/DrawList.h"

namespace platform {

class ListPainter final : public Painter {
public:
    explicit ListPainter(DrawList& list) : _list(list) {}

    void draw(const Tile& tile) override;

protected:
    std::optional<Rect> shownArea() const override;

private:
    Vertex placed(const Tile::Vertex& corner, const Rect& surfaceArea) const;

    // Held by reference: the list has to outlive the painter, and its area has to be set before
    // shownArea is asked for.
    DrawList& _list;
};

} // namespace platform
