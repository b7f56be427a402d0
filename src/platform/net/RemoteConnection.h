// Remote procedure calls: AMF3 in the standard remoting envelope, over HTTP.
#pragma once

#include "platform/data/Value.h"
#include "platform/events/Callback.h"

namespace platform {

/// Exactly one of the three runs, on a later turn.
struct Responder {
    Callback<Value> onResult;
    /// The server's fault record.
    Callback<Value> onFault;
    /// No answer came, or none that could be read. The text never holds the URL.
    Callback<std::string> onTransportError;
};

/// A plain value: calls in flight are answered even when their connection is gone.
class RemoteConnection {
public:
    /// `from` is the local address that calls leave from; empty for the system's choice.
    explicit RemoteConnection(std::string url, std::string from = {}) : _url(std::move(url)), _from(std::move(from)) {}

    const std::string& url() const { return _url; }

    void call(std::string method, Value::List arguments, Responder responder) const;

private:
    std::string _url;
    std::string _from;
};

} // namespace platform
