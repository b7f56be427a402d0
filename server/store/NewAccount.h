// What an account owns on its first day, or on the day that a scripted run wants it to start from.
#pragma once

#include "server/store/Account.h"
#include "server/store/AccountPreset.h"

namespace server {

struct Catalogue;
class Transaction;

/// The tutorial counts as complete from this saved step on.
inline constexpr int TUTORIAL_COMPLETE_STEP = 3;

/// What one address may make in a day on a server that strangers reach: enough for a household, too few to matter.
inline constexpr int NEW_ACCOUNTS_PER_ADDRESS_PER_DAY = 10;

/// Counts one more account made today from `address`, unless `perDay` have been made from it already. The count is
/// kept in the store, so that a restart does not clear it. The addresses of one IPv6 network of 64 bits count as one,
/// since one machine is commonly given the whole network.
bool takeNewAccount(Transaction& store, std::string_view address, int perDay);

/// What one address may add to the social network's members in a day, for the same reason.
inline constexpr int NEW_MEMBERS_PER_ADDRESS_PER_DAY = 10;

/// The same for a new member of the social network, in a count of its own.
bool takeNewMember(Transaction& store, std::string_view address, int perDay);

/// The starter deck and enough of both currencies for the tutorial.
void equipNewAccount(Account& account);

/// For an account that has just been equipped.
void applyPreset(Account& account, const AccountPreset& preset, const Catalogue& catalogue);

} // namespace server
