// The social network's web addresses, which the game's stand-in client talks to:
//
//     POST /social/session        {name, password}   gives {token}
//     POST /social/me             {token}            gives the profile
//     POST /social/me/friends     {token}            gives {data: profiles}
//     POST /social/me/feed        {token, params}    records a post
//     POST /social/apprequests    {token, params}    records an app request
//     GET  /social/ID/picture?width=W&height=H       gives a PNG; the id "Zuvo" is the game's host
//
// A wrong password or token is answered with status 401; a sign-in or a picture from an address that asks for more
// slow work than its share, or that has failed to sign in too often lately, with 429.
#pragma once

#include "server/gateway/Call.h"
#include "server/gateway/HttpServer.h"

namespace server {

bool isSocialRequest(const WebRequest& request);
Ref<WebTask> answerSocialRequest(GatewayServices& services, const WebRequest& request);

} // namespace server
