/*
 * Holds an optional list of requests that callers read and assign directly, next to the strings
 * that name the request types. The only operation removes entries by id and leaves the rest in
 * order.
 */
#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/InBoxRequest.h"

namespace game {

/// The requests that wait for the player, in the server's order.
class ModelInBox : public Actor {
public:
    static constexpr const char* REQUEST_TYPE_GIVE_LOAD = "giveLoad";
    static constexpr const char* REQUEST_TYPE_SPONSOR = "sponsor";
    static constexpr const char* REQUEST_TYPE_CHEESE_GIFT = "cheeseGift";
    static constexpr const char* REQUEST_TYPE_MAP_SPONSOR = "askMapSponsor";
    static constexpr const char* REQUEST_TYPE_GET_TOKEN = "getToken";
    static constexpr const char* REQUEST_TYPE_ASK_TOKEN = "askToken";
    static constexpr const char* REQUEST_TYPE_GIVE_TOKEN = "giveToken";

    // Removes every request with this id; an unknown id or an unset list changes nothing.
    void deleteRequest(std::string_view id) {
        if (requests)
            std::erase_if(*requests, [&](const InBoxRequest& request) { return request.id == id; });
    }

    // Unset and empty are different states: deleting the last request leaves an empty list.
    std::optional<InBoxRequests> requests;
};

} // namespace game
