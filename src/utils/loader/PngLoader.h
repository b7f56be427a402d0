// Loads a picture file. All who ask for one url share one load and one set of pixels.
#pragma once

#include "core/Prelude.h"
#include "fw/tools/callbacks/Delegate.h"
#include "platform/display/Bitmap.h"

namespace utils {

class PngLoader : public Object {
public:
    static constexpr EventType<double> PROGRESS{"PngLoader.PROGRESS"};
    static constexpr EventType<Ref<const Bitmap>> LOADED{"PngLoader.LOADED"};
    static constexpr EventType<std::string> ERROR{"PngLoader.ERROR"};

    /// Answers on a later turn. Does nothing for the url that is being loaded or was loaded last.
    void load(const std::string& url, const Callback<Ref<const Bitmap>>& onLoaded = {});
    /// Stops waiting for the current url.
    void unload();
    void dispose() { destroy(); }

    Delegate delegate;

protected:
    void tearDown() override;

private:
    void watch(const std::string& url);
    void onCompleted();
    void onFailed();
    void stopWaiting();

    std::string _url;
};

} // namespace utils
