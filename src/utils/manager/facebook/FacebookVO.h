// What is sent to the social network: feed posts and app requests.
#pragma once

#include "core/Prelude.h"

namespace utils {

struct FacebookVO {
    virtual ~FacebookVO() = default;

    /// The parameters of the request, as the fields are now.
    virtual Value params() const = 0;
};

/// A post to the player's feed.
struct GraphRequestVO : FacebookVO {
    explicit GraphRequestVO(std::string link = {}, std::string name = {}, std::string caption = {},
                            std::string picture = {}, std::string description = {}, std::string methode = "POST");

    Value params() const override;

    std::string link;
    std::string name;
    std::string caption;
    std::string picture;
    std::string description;
    std::string methode;
};

/// An app request to friends.
struct InviteVO : FacebookVO {
    explicit InviteVO(std::string friends = {}, std::string message = {}, std::string data = {});

    Value params() const override;

    /// Social ids joined by commas.
    std::string friends;
    std::string message;
    std::string data;
};

} // namespace utils
