// HTTP requests, any number at once. Answers come on a later turn of the loop.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/events/Callback.h"

#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
    /// "http" or "https".
    std::string url;
    std::string method = "GET";
    std::string contentType;
    Bytes body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// The local address to send from, such as "127.0.0.2"; empty for the system's choice.
    std::string from;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    Bytes body;
    /// Empty for a status from 200 to 399. It never holds the URL, in which a session id may travel.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// `onDone` runs exactly once, whatever happens: a peer that stays silent fails the request after 30 seconds.
/// `onStatus` runs just before it.
void sendHttp(HttpRequest request, Callback<HttpResponse> onDone, Callback<int> onStatus = nullptr);

/// Escapes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// Leaves a malformed escape as it stands.
std::string percentDecode(std::string_view text);

} // namespace platform
