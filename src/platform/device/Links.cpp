/*
 * Checks that an address is a web link before SDL passes it to the system's browser.
 */
#include "platform/device/Links.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

bool isWebLink(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
               url[scheme.size()] != '/';
    };
    // Taken as unsigned, UTF-8 bytes above 0x7F do not turn negative and pass for control
    // characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

bool openInBrowser(const std::string& url) {
    return isWebLink(url) && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace platform
