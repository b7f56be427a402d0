#pragma once

#include "plugins/application/model/vo/InBoxRequest.h"
#include "utils/ui/controls/TickList.h"

namespace game {

/// One row of the inbox: a check box, the sender's picture, what the request says and its icon.
class InboxRequestItem : public TickItem {
public:
    /// What the rows of one popup share.
    struct Canvas {
        /// Adds the batches to the list.
        Canvas(TickList& list, double rowWidth);

        Ref<Texture> rowTexture;
        Ref<QuadBatch> backgrounds;
        Ref<QuadBatch> pictures;
        Ref<QuadBatch> texts;
        Ref<QuadBatch> icons;

        Point rowSize() const;
    };

    static Rect tickBox();

    /// Draws everything but the picture.
    InboxRequestItem(InBoxRequest shown, int row, Canvas canvas);

    /// Only the first picture counts.
    void addPicture(const Ref<Texture>& texture);

    const InBoxRequest request;
    /// The id of the sender's picture.
    const std::string fId;

private:
    void drawText();
    void drawIcon();
    void stamp(QuadBatch& batch, const Ref<Texture>& texture, const Rect& area) const;

    Canvas _canvas;
    bool _hasPicture = false;
};

} // namespace game
