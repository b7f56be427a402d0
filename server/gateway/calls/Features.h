// Each file of this folder holds the calls of one feature, and adds them to the table with one of these.
#pragma once

#include "server/gateway/CallTable.h"

namespace server {

void addSessionCalls(CallTable& table);
void addSocialCalls(CallTable& table);
void addPlayerCalls(CallTable& table);
void addCollectionCalls(CallTable& table);
void addLaboratoryCalls(CallTable& table);
void addTradeCalls(CallTable& table);
void addShopCalls(CallTable& table);
void addEngagementCalls(CallTable& table);
void addMapCalls(CallTable& table);
void addBossCalls(CallTable& table);

} // namespace server
