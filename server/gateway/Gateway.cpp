#include "server/gateway/Gateway.h"

#include "platform/Report.h"
#include "platform/data/Digest.h"
#include "platform/data/Remoting.h"
#include "platform/storage/SigningString.h"
#include "server/Holder.h"
#include "server/gateway/CallTable.h"
#include "server/social/SocialSite.h"

namespace server {
namespace {

constexpr std::string_view METHOD_PREFIX = "MobileService.1.3.1.";
constexpr std::string_view SESSION_MARK = "/sid/";
constexpr std::size_t MAX_CALLS_PER_REQUEST = 16;
constexpr int BAD_REQUEST = 400;
constexpr int METHOD_NOT_ALLOWED = 405;
/// What a request's body may unfold to, whatever its size up to the largest that the server takes (256 KB). Measured
/// in a release build: the worst such bodies (a list of references to a list, tiny values back to back, a long text
/// referred to again and again) take at most about 6 ms to decode or refuse, where a getUser call takes 1 to 2 ms;
/// a reference bomb took 32 ms with the bounds of trusted input. The game's largest record, 32 KB, needs far less.
constexpr DecodeBounds BODY_BOUNDS{
    .memory = DecodedRequests::LARGEST, .memoryPerByte = 0, .steps = 32'000, .stepsPerKilobyte = 0};

/// Calls travel side by side, so their stamps may arrive in any order; only the signature is checked.
bool isSigned(const GatewayServices& services, const WebRequest& request) {
    const std::string stamp = request.parameter("t");
    const bool decimal = !stamp.empty() && stamp.find_first_not_of("0123456789") == std::string::npos;
    return decimal && secretsEqual(request.parameter("h"), signStamp(stamp, services.signingString));
}

std::string sessionIdOf(const WebRequest& request) {
    const std::size_t mark = request.path.rfind(SESSION_MARK);
    return mark == std::string_view::npos ? "" : std::string(request.path.substr(mark + SESSION_MARK.size()));
}

Value runCall(GatewayServices& services, const WebRequest& request, const RemotingMessage& message) {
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

std::string_view callOf(const RemotingMessage& message) {
    return std::string_view(message.target)
        .substr(message.target.starts_with(METHOD_PREFIX) ? METHOD_PREFIX.size() : 0);
}

/// The answer to an unsigned request: a fault for each call, read from the envelope without decoding any argument.
WebResponse refuseUnsigned(GatewayServices& services, const WebRequest& request) {
    const auto calls = decodeRemotingOutline(request.body);
    if (!calls || calls->messages.size() > MAX_CALLS_PER_REQUEST)
        return {.status = BAD_REQUEST};
    RemotingPacket answers;
    for (const RemotingMessage& message : calls->messages) {
        const bool planned = services.watch.answering(callOf(message)) == WrongAnswer::Fault;
        answers.messages.push_back(planned
                                       ? faultTo(message, Fault::SERVER_ERROR, "The server could not complete the call")
                                       : faultTo(message, Fault::BAD_SIGNATURE,
                                                 "The request is not signed with this server's signing string"));
    }
    return {.contentType = std::string(REMOTING_CONTENT_TYPE), .body = encodeRemoting(answers)};
}

/// A signed request of remote calls: decoded on its first turn, then one call a turn, so that a request of many calls
/// keeps nobody else waiting. What it holds decoded, answers included, counts against `DecodedRequests`, and it waits
/// undecoded for its turn there.
class RemotingTask : public WebTask {
public:
    RemotingTask(GatewayServices& services, const WebRequest& request)
        : _services(services), _request(request), _holder(holderOf(request.peerAddress)) {}

    std::optional<WebResponse> step() override {
        if (!_calls)
            return decode();
        const RemotingMessage& message = _calls->messages[_answers.messages.size()];
        const std::optional<WrongAnswer> wrong = _services.watch.answering(callOf(message));
        _answers.messages.push_back(wrong ? answerWrongly(_services, _request, message, *wrong)
                                          : answerCall(_services, _request, message));
        _held += decodedSize(_answers.messages.back().body);
        _services.decoded.keep(_holder, _held);
        if (_answers.messages.size() < _calls->messages.size())
            return std::nullopt;
        return release(
            WebResponse{.contentType = std::string(REMOTING_CONTENT_TYPE), .body = encodeRemoting(_answers)});
    }

protected:
    void tearDown() override {
        if (std::exchange(_queued, false))
            _services.decoded.withdraw(_holder, callback(&RemotingTask::onGranted));
        release({});
        WebTask::tearDown();
    }

private:
    std::optional<WebResponse> decode() {
        if (!_taken && !_services.decoded.take(_holder, callback(&RemotingTask::onGranted))) {
            _queued = true;
            wait();
            return std::nullopt;
        }
        _taken = true;
        auto calls = decodeRemoting(_request.body, BODY_BOUNDS);
        if (!calls || calls->messages.size() > MAX_CALLS_PER_REQUEST)
            return release(WebResponse{.status = BAD_REQUEST});
        _calls = std::move(*calls);
        _held = decodedSize(*_calls);
        _services.decoded.keep(_holder, _held);
        if (_calls->messages.empty())
            return release(
                WebResponse{.contentType = std::string(REMOTING_CONTENT_TYPE), .body = encodeRemoting(_answers)});
        return std::nullopt;
    }

    void onGranted() {
        _queued = false;
        _taken = true;
        resume();
    }

    /// Lets go of what the request held decoded.
    std::optional<WebResponse> release(std::optional<WebResponse> response) {
        _calls.reset();
        _answers = {};
        if (std::exchange(_taken, false))
            _services.decoded.give(_holder);
        return response;
    }

    GatewayServices& _services;
    WebRequest _request;
    std::string _holder;
    std::optional<RemotingPacket> _calls;
    RemotingPacket _answers;
    std::size_t _held = 0;
    /// Waiting for its share of the budget, or holding it.
    bool _queued = false;
    bool _taken = false;
};

Ref<WebTask> answerRemoting(GatewayServices& services, const WebRequest& request) {
    if (!isSigned(services, request))
        return WebTask::answered(refuseUnsigned(services, request));
    return make<RemotingTask>(services, request);
}

bool isCollector(std::string_view path) {
    return path.ends_with("/api") || path.ends_with("/api/");
}

} // namespace

Ref<WebTask> answerRequest(GatewayServices& services, const WebRequest& request) {
    if (isSocialRequest(request))
        return answerSocialRequest(services, request);
    if (request.method == "GET" || request.method == "HEAD")
        return WebTask::answered({});
    if (request.method != "POST")
        return WebTask::answered({.status = METHOD_NOT_ALLOWED});
    // Nobody reads a local server's analytics, so they are acknowledged and dropped.
    return isCollector(request.path) ? WebTask::answered({}) : answerRemoting(services, request);
}

} // namespace server
