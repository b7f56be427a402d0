// Loads whatever a URL names: a file of the content folder, or a resource on the web.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/events/Callback.h"

namespace platform {

/// True for "http://" and "https://"; every other URL is a path within the content folder, its query ignored.
bool isWebUrl(std::string_view url);

/// Calls back exactly once, on a later turn. A content file that cannot be read is also reported as bad content.
void loadUrl(std::string url, Callback<Result<Bytes>> onDone);

} // namespace platform
