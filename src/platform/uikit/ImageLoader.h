// A picture fetched from the web. It shows nothing until the picture has come. When only one of its width and height
// has been written, the other follows the picture's proportions.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/display/Node.h"

#include <optional>
#include <string>

namespace platform {

class Texture;

class ImageLoader : public Node {
public:
    static constexpr EventType<> COMPLETE{"ImageLoader.complete"};
    /// The address is no http(s) address, the request failed, or the answer is no picture.
    static constexpr EventType<> FAILED{"ImageLoader.failed"};

    const std::string& source() const { return _source; }
    /// Drops the present picture and any that is on its way. One of the two events follows, on a later turn.
    void setSource(const std::string& url);
    bool isLoaded() const { return _texture != nullptr; }

    Rect localBounds() const override;
    void setWidth(double width) override { _width = width; }
    void setHeight(double height) override { _height = height; }

protected:
    void tearDown() override;
    void render(Painter& painter) override;

private:
    void onAnswer(int request, const Result<Bytes>& answer);

    std::string _source;
    int _latestRequest = 0;
    Ref<Texture> _texture;
    std::optional<double> _width;
    std::optional<double> _height;
};

} // namespace platform
