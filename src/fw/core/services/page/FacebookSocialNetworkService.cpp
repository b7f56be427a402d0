/*
 * Packs a share or an invitation into positional arguments for the page's script, the last of
 * which tells the script whom to answer. Both methods check for a page first and return without
 * registering anything when there is none.
 */
#include "fw/core/services/page/FacebookSocialNetworkService.h"

#include "fw/Consts.h"

namespace fw {
namespace {

// Keeps an absent text distinct from an empty one: the script receives null for the former.
Value textOrNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value(nullptr);
}

} // namespace

void FacebookSocialNetworkService::share(const Share& share, const PageReply& reply) {
    if (!_page.hasPage())
        return;
    const Value story = Value::record({{"name", share.name},
                                       {"description", share.description},
                                       {"caption", share.caption},
                                       {"imageurl", share.imageUrl}});
    const Value link = Value::record({{"title", share.title}, {"href", share.redirUrl}});
    // The reply is registered before the page is called, so the function is in place if the script
    // answers at once.
    const Value callbackReference = expect(reply);
    _page.call("share", {story, link, share.type, textOrNull(share.targetId), callbackReference});
}

void FacebookSocialNetworkService::invite(const Invitation& invitation, const PageReply& reply) {
    if (!_page.hasPage())
        return;
    const Value callbackReference = expect(reply);
    _page.call("invite", {invitation.targetId, invitation.title, invitation.text, invitation.type, invitation.redirUrl,
                          callbackReference});
}

// A function without a name is not registered, and the script then receives null as the function's
// name.
Value FacebookSocialNetworkService::expect(const PageReply& reply) {
    if (reply.callbackName && reply.callbackFunction)
        _page.addCallback(*reply.callbackName, reply.callbackFunction);
    return Value::record({{"id", Consts::ID}, {"function", textOrNull(reply.callbackName)}});
}

} // namespace fw
