#pragma once

#include "fw/tools/loaders/LibraryMovies.h"

namespace fw {

/// The root object of every movie that an `SWFLoader` has loaded, by the URL it was asked for.
struct SWFManager {
    static inline std::map<std::string, Ref<Object>> SWF;
};

/// Loads library movies one after the other, each only once in a run. A load in flight keeps its loader alive.
class SWFLoader : public Object {
public:
    struct Request {
        std::vector<std::string> urls;
        /// The calling movie's launch parameters, which are passed on.
        LaunchParameters loaderInfo;
        /// After each movie, with its URL and root object.
        Callback<std::string, Ref<Object>> onLoaded;
        Callback<> onComplete;
        /// Ends the request. The URL is empty when the request held none.
        Callback<std::string> onError;
        /// With the URL and a ratio.
        Callback<std::string, double> onProgress;
    };

    /// With `autoClean` the loader is spent once its request has ended.
    explicit SWFLoader(bool autoClean = true) : _autoClean(autoClean) {}

    void loadSWF(Request request);
    /// Abandons the request, and every later one.
    void clean() { destroy(); }

    bool keptAliveByCallbacks() const override { return true; }

protected:
    void tearDown() override;

private:
    void adoptVersion();
    void requestNext();
    void load(const std::string& url);
    void deliver(const std::string& url);
    void end();

    bool _autoClean;
    Request _request;
    std::size_t _next = 0;
};

} // namespace fw
