#pragma once

#include "fw/core/services/page/JavaScriptLocalService.h"

namespace fw {

/// How the page answers a dialog. A name without a function is passed on all the same.
struct PageReply {
    std::optional<std::string> callbackName;
    HostPage::Function callbackFunction;
};

/// A social network's share and invite dialogs.
class ISocialNetworkService {
public:
    struct Share {
        std::string name;
        std::string description;
        std::string caption;
        std::string imageUrl;
        std::string title;
        std::string redirUrl;
        std::string type;
        std::optional<std::string> targetId;
    };

    struct Invitation {
        std::string title;
        std::string text;
        std::string type;
        std::string targetId;
        std::string redirUrl;
    };

    virtual ~ISocialNetworkService() = default;

    virtual void share(const Share& share, const PageReply& reply = {}) = 0;
    virtual void invite(const Invitation& invitation, const PageReply& reply = {}) = 0;
};

/// Has the host page's script functions "share" and "invite" open the dialogs. Without a page it only logs.
class FacebookSocialNetworkService : public ISocialNetworkService {
public:
    void share(const Share& share, const PageReply& reply = {}) override;
    void invite(const Invitation& invitation, const PageReply& reply = {}) override;

private:
    /// Registers the reply's function, and gives the record by which the page finds it.
    Value expect(const PageReply& reply);

    JavaScriptLocalService _page;
};

} // namespace fw
