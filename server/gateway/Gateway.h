// Answers the game's HTTP requests: the monitor's poll, the analytics collector, the social network and signed remote
// calls.
#pragma once

#include "server/gateway/Call.h"
#include "server/gateway/HttpServer.h"

namespace server {

Ref<WebTask> answerRequest(GatewayServices& services, const WebRequest& request);

} // namespace server
