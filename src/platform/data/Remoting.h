// The standard envelope in which remote calls and their answers travel over HTTP.
#pragma once

#include "platform/data/DecodeBudget.h"
#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace platform {

inline constexpr std::string_view REMOTING_CONTENT_TYPE = "application/x-amf";

/// An answer's target is the call's response name followed by one of these.
inline constexpr std::string_view REMOTING_RESULT = "/onResult";
inline constexpr std::string_view REMOTING_FAULT = "/onStatus";

struct RemotingHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

struct RemotingMessage {
    /// The method of a call; in an answer, such as "/1/onResult".
    std::string target;
    /// Such as "/1" in a call; `NO_RESPONSE` in an answer.
    std::string response;
    /// The list of a call's arguments, or the result or fault of an answer.
    Value body;

    static constexpr std::string_view NO_RESPONSE = "null";
};

struct RemotingPacket {
    std::vector<RemotingHeader> headers;
    std::vector<RemotingMessage> messages;
};

/// Version 3. The arguments of a call go as an AMF0 strict array; every value switches to AMF3.
Bytes encodeRemoting(const RemotingPacket& packet);

/// Reads versions 0 and 3, with values in AMF0 or AMF3.
Result<RemotingPacket> decodeRemoting(ByteView bytes, const DecodeBounds& bounds = {});
/// The names of the headers and messages alone, each value skipped by the length before it and left undefined: what
/// a refusal needs to answer every call, at no cost of decoding. A value of unknown length fails.
Result<RemotingPacket> decodeRemotingOutline(ByteView bytes);

} // namespace platform
