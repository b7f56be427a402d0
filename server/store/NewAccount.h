// What an account owns on its first day, or on the day that a scripted run wants it to start from.
#pragma once

#include "server/store/Account.h"
#include "server/store/AccountPreset.h"

namespace server {

struct Catalogue;

/// The tutorial counts as complete from this saved step on.
inline constexpr int TUTORIAL_COMPLETE_STEP = 3;

/// The starter deck and enough of both currencies for the tutorial.
void equipNewAccount(Account& account);

/// For an account that has just been equipped.
void applyPreset(Account& account, const AccountPreset& preset, const Catalogue& catalogue);

} // namespace server
