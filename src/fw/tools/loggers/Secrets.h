// What must be hidden before a value or an address may be logged.
#pragma once

#include "fw/Prelude.h"

namespace fw {

inline constexpr const char* SECRET_MASK = "***";

/// A copy in which every member named like a password, token, secret or session id is masked, at any depth.
Value maskSecrets(const Value& value);

/// The arguments of a call, joined by ", ". Nothing tells a credential from another text, so only numbers and flags
/// are shown.
std::string maskArguments(const Value::List& arguments);

/// A gateway's URL without the session id that its path may carry.
std::string maskSession(std::string_view url);

} // namespace fw
