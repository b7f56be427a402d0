// Carries requests and gifts between accounts, and does what accepting them means. Fictional friends accept at once.
#pragma once

#include "server/gateway/Call.h"
#include "server/social/Directory.h"

namespace server {

class PostOffice {
public:
    explicit PostOffice(Call& call) : _call(call), _directory(call.store()) {}

    /// The social ids of the friends who had such a request from this account in the last 24 hours.
    static std::vector<std::string> alreadyAsked(const Account& sender, std::string_view type);

    /// Does nothing for the sender's own id, one who is not a friend, or a friend already asked.
    void request(Account& sender, const std::string& type, const std::string& nid);
    /// Does nothing for an id that is not in this account's inbox, so a letter pays once.
    void accept(Account& reader, std::string_view letterId);
    /// Gives an account that has just joined the network something to open.
    void welcome(Account& newcomer);

private:
    void deliver(int from, Account& addressee, const std::string& type);
    void honour(Account& reader, const Letter& letter);

    Call& _call;
    Directory _directory;
};

} // namespace server
