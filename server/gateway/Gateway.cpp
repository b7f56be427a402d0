#include "server/gateway/Gateway.h"

#include "platform/Report.h"
#include "platform/data/Digest.h"
#include "platform/data/Remoting.h"
#include "platform/storage/SigningString.h"
#include "server/gateway/CallTable.h"
#include "server/social/SocialSite.h"

namespace server {
namespace {

constexpr std::string_view METHOD_PREFIX = "MobileService.1.3.1.";
constexpr std::string_view SESSION_MARK = "/sid/";
constexpr std::size_t MAX_CALLS_PER_REQUEST = 16;
constexpr int BAD_REQUEST = 400;
constexpr int METHOD_NOT_ALLOWED = 405;

/// Calls travel side by side, so their stamps may arrive in any order; only the signature is checked.
void checkSignature(const GatewayServices& services, const WebRequest& request) {
    const std::string stamp = request.parameter("t");
    const bool decimal = !stamp.empty() && stamp.find_first_not_of("0123456789") == std::string::npos;
    if (!decimal || !secretsEqual(request.parameter("h"), signStamp(stamp, services.signingString))) {
        throw Fault(Fault::BAD_SIGNATURE, "The request is not signed with this server's signing string");
    }
}

std::string sessionIdOf(const WebRequest& request) {
    const std::size_t mark = request.path.rfind(SESSION_MARK);
    return mark == std::string_view::npos ? "" : std::string(request.path.substr(mark + SESSION_MARK.size()));
}

Value runCall(GatewayServices& services, const WebRequest& request, const RemotingMessage& message) {
    checkSignature(services, request);
    if (!message.target.starts_with(METHOD_PREFIX))
        throw Fault(Fault::UNKNOWN_CALL, "Unknown service or version");
    if (!message.body.isList())
        throw Fault(Fault::BAD_ARGUMENT, "The arguments must be a list");

    Call call(services, message.body.items(), sessionIdOf(request), request.localAddress, request.peerAddress);
    Value result = CallTable::instance().run(message.target.substr(METHOD_PREFIX.size()), call);
    if (result.isNullish())
        throw std::logic_error("The handler answered null");
    call.commit();
    return result;
}

RemotingMessage answerTo(const RemotingMessage& message, std::string_view kind, Value body) {
    return {message.response + std::string(kind), std::string(RemotingMessage::NO_RESPONSE), std::move(body)};
}

RemotingMessage faultTo(const RemotingMessage& message, std::string_view code, std::string_view description) {
    return answerTo(message, REMOTING_FAULT,
                    Value::record({{"level", "error"}, {"code", code}, {"description", description}}));
}

RemotingMessage answerCall(GatewayServices& services, const WebRequest& request, const RemotingMessage& message) {
    try {
        return answerTo(message, REMOTING_RESULT, runCall(services, request, message));
    } catch (const Fault& fault) {
        return faultTo(message, fault.code, fault.what());
    } catch (const std::exception& error) {
        report(Problem::Error, "The server failed at " + message.target + ": " + error.what());
        return faultTo(message, Fault::SERVER_ERROR, "The server could not complete the call");
    }
}

/// The answer that was planned for this call, in place of its own.
RemotingMessage answerWrongly(GatewayServices& services, const WebRequest& request, const RemotingMessage& message,
                              WrongAnswer wrong) {
    if (wrong == WrongAnswer::Fault)
        return faultTo(message, Fault::SERVER_ERROR, "The server could not complete the call");
    RemotingMessage answer = answerCall(services, request, message);
    if (answer.target.ends_with(REMOTING_RESULT))
        answer.body = wrong == WrongAnswer::Null ? Value(nullptr) : CallWatch::otherTypeThan(answer.body);
    return answer;
}

WebResponse answerRemoting(GatewayServices& services, const WebRequest& request) {
    const auto calls = decodeRemoting(request.body);
    if (!calls || calls->messages.size() > MAX_CALLS_PER_REQUEST)
        return {.status = BAD_REQUEST};
    RemotingPacket answers;
    for (const RemotingMessage& message : calls->messages) {
        const std::string_view call = std::string_view(message.target)
                                          .substr(message.target.starts_with(METHOD_PREFIX) ? METHOD_PREFIX.size() : 0);
        const std::optional<WrongAnswer> wrong = services.watch.answering(call);
        answers.messages.push_back(wrong ? answerWrongly(services, request, message, *wrong)
                                         : answerCall(services, request, message));
    }
    return {.contentType = std::string(REMOTING_CONTENT_TYPE), .body = encodeRemoting(answers)};
}

bool isCollector(std::string_view path) {
    return path.ends_with("/api") || path.ends_with("/api/");
}

} // namespace

WebResponse answerRequest(GatewayServices& services, const WebRequest& request) {
    if (isSocialRequest(request))
        return answerSocialRequest(services, request);
    if (request.method == "GET" || request.method == "HEAD")
        return {};
    if (request.method != "POST")
        return {.status = METHOD_NOT_ALLOWED};
    // Nobody reads a local server's analytics, so they are acknowledged and dropped.
    return isCollector(request.path) ? WebResponse{} : answerRemoting(services, request);
}

} // namespace server
