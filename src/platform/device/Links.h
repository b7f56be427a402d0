// Hands web links to the user's browser.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// True for an http or https address with a host and without blanks or control characters.
bool isWebLink(std::string_view url);

/// Opens a web link without going through a shell. False when it is no web link or nothing could open it.
bool openInBrowser(const std::string& url);

} // namespace platform
