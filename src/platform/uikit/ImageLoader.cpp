/*
 * Fetches a picture and shows it once decoded. setSource numbers each request, and onAnswer,
 * reached through a callback whether the address was fetched or refused, drops an answer whose
 * number is not the latest.
 */
#include "platform/uikit/ImageLoader.h"

#include "platform/display/Painter.h"
#include "platform/display/Texture.h"
#include "platform/net/UrlLoader.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

constexpr int LARGEST_SIDE = 2048;

} // namespace

void ImageLoader::setSource(const std::string& url) {
    _source = url;
    _texture.reset();
    ++_latestRequest;
    // The address may be another player's choice, so it must not name a file of ours.
    if (isWebUrl(url)) {
        loadUrl(url, callback(&ImageLoader::onAnswer, _latestRequest));
    } else {
        // Posted and not called directly, so that FAILED does not arrive before setSource has
        // returned.
        Loop::post(callback(&ImageLoader::onAnswer, _latestRequest, Result<Bytes>(Failure{"not a web address"})));
    }
}

void ImageLoader::onAnswer(int request, const Result<Bytes>& answer) {
    if (request != _latestRequest) {
        return;
    }
    // A failed request and bytes that do not decode both end as no picture, and so as FAILED.
    auto picture = answer ? Bitmap::decode(*answer, LARGEST_SIDE) : std::nullopt;
    if (picture && !picture->isEmpty()) {
        _texture = Texture::fromBitmap(std::move(*picture));
    }
    dispatchEvent(_texture ? COMPLETE : FAILED);
}

Rect ImageLoader::localBounds() const {
    if (!_texture) {
        return {0, 0, _width.value_or(0), _height.value_or(0)};
    }
    // A picture of 400 by 200 has aspect 2: height 100 alone gives width 200, and width 100 alone
    // gives height 50. With both set, the proportions are ignored.
    const double aspect = _texture->width() / _texture->height();
    const double width = _width.value_or(_height ? *_height * aspect : _texture->width());
    return {0, 0, width, _height.value_or(width / aspect)};
}

void ImageLoader::render(Painter& painter) {
    if (_texture) {
        painter.draw(Tile(localBounds(), _texture));
    }
}

void ImageLoader::tearDown() {
    _texture.reset();
    Node::tearDown();
}

} // namespace platform
