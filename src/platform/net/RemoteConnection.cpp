/*
 * Sends each remote call as an HTTP request of its own and turns the reply into one of the
 * responder's three callbacks. `deliver` rules out a failed transfer first, then a body that does
 * not decode, and only then looks for the message that answers the call.
 */
#include "platform/net/RemoteConnection.h"

#include "platform/data/Remoting.h"
#include "platform/net/Http.h"

namespace platform {
namespace {

/// Each call travels alone, so each is its request's first.
const std::string RESPONSE_NAME = "/1";

bool isAnswer(const RemotingMessage& message, std::string_view kind) {
    return message.target == RESPONSE_NAME + std::string(kind);
}

void deliver(const Responder& responder, const HttpResponse& response) {
    if (!response.ok())
        return responder.onTransportError(response.error);
    const auto packet = decodeRemoting(response.body);
    if (!packet)
        return responder.onTransportError(packet.error());

    // The first message that answers decides; messages with other targets are passed over, and a
    // packet with none that fits counts as a transport error.
    for (const RemotingMessage& message : packet->messages) {
        if (isAnswer(message, REMOTING_RESULT))
            return responder.onResult(message.body);
        if (isAnswer(message, REMOTING_FAULT))
            return responder.onFault(message.body);
    }
    responder.onTransportError("The reply does not answer the call");
}

} // namespace

void RemoteConnection::call(std::string method, Value::List arguments, Responder responder) const {
    RemotingPacket packet;
    packet.messages.push_back({std::move(method), RESPONSE_NAME, std::move(arguments)});
    // The closure owns the responder and does not capture `this`, so the connection may go before
    // the reply comes.
    sendHttp({.url = _url,
              .method = "POST",
              .contentType = std::string(REMOTING_CONTENT_TYPE),
              .body = encodeRemoting(packet),
              .from = _from},
             [responder = std::move(responder)](const HttpResponse& response) { deliver(responder, response); });
}

} // namespace platform
