// The social network's web addresses, which the game's stand-in client talks to:
//
//     POST /social/session        {name, password}   gives {token}
//     POST /social/me             {token}            gives the profile
//     POST /social/me/friends     {token}            gives {data: profiles}
//     POST /social/me/feed        {token, params}    records a post
//     POST /social/apprequests    {token, params}    records an app request
//     GET  /social/ID/picture?width=W&height=H       gives a PNG; the id "Zuvo" is the game's host
//
// A wrong password or token, and a name that cannot sign in, are answered with status 401; a sign-in or a picture from
// an address that asks for more slow work than its share with 429. So is a sign-in from an address that has failed too
// often lately, or at a member whose password has been tried too often lately from elsewhere, with
// {error: {code: 429, reason: "tries"}}; and a new name from an address that has added its fill of members today,
// with the reason "newMembers".
#pragma once

#include "server/gateway/Call.h"
#include "server/gateway/HttpServer.h"

namespace server {

bool isSocialRequest(const WebRequest& request);
Ref<WebTask> answerSocialRequest(GatewayServices& services, const WebRequest& request);

} // namespace server
