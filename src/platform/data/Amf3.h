// The AMF3 serialisation of a `Value`: the form of archives, saved settings and remote calls.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

namespace platform {

class ByteReader;
class ByteWriter;
class DecodeBudget;

/// A record with an alias is written as a sealed class of that name, any other as a dynamic object.
Bytes encodeAmf3(const Value& value);

/// Reads the first value of `bytes`. A reference yields a copy, so a value that contains itself is an error.
Result<Value> decodeAmf3(ByteView bytes);

/// For formats that embed AMF3 values in a big-endian stream. Each value has reference tables of its own.
void writeAmf3(ByteWriter& out, const Value& value);
/// Throws `MalformedData`.
Value readAmf3(ByteReader& in, DecodeBudget& budget);

} // namespace platform
