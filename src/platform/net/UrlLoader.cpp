/*
 * Loads web URLs over HTTP and all others from the content folder, giving both outcomes to one
 * callback as a `Result`.
 */
#include "platform/net/UrlLoader.h"

#include "platform/Report.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

// A path that cannot be resolved and a file that cannot be read take the same way out: reported
// here, and returned as well.
Result<Bytes> readContent(std::string_view url) {
    const auto path = Folders::contentFile(url);
    Result<Bytes> content = path ? readFile(*path) : Failure{path.error()};
    if (!content)
        report(Problem::BadContent, content.error());
    return content;
}

} // namespace

bool isWebUrl(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

void loadUrl(std::string url, Callback<Result<Bytes>> onDone) {
    if (isWebUrl(url)) {
        sendHttp({.url = std::move(url)}, [onDone](const HttpResponse& response) {
            onDone(response.ok() ? Result<Bytes>(response.body) : Failure{response.error});
        });
        return;
    }
    // Posted, so the callback does not run before `loadUrl` returns.
    Loop::post([url = std::move(url), onDone] {
        if (onDone)
            onDone(readContent(url));
    });
}

} // namespace platform
