// What an account has received from its friends, and what it has lately asked of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct Letter {
    static constexpr const char* ASK_TOKEN = "askToken";
    static constexpr const char* GIVE_TOKEN = "giveToken";
    static constexpr const char* CHEESE_GIFT = "cheeseGift";
    static constexpr const char* ASK_MAP_SPONSOR = "askMapSponsor";
    static constexpr const char* SPONSOR = "sponsor";
    /// The sender of what comes from the game itself.
    static constexpr int HOST = 0;

    std::string id;
    int from = HOST;
    std::string type;

    void fields(auto& field) {
        field("id", id);
        field("from", from);
        field("type", type);
    }
};

struct SentRequest {
    std::string type;
    /// The friend's social id.
    std::string nid;
    std::int64_t sentAt = 0;

    void fields(auto& field) {
        field("type", type);
        field("nid", nid);
        field("sentAt", sentAt);
    }
};

struct Mailbox {
    /// Oldest first.
    std::vector<Letter> letters;
    int lettersEverReceived = 0;
    std::vector<SentRequest> sent;

    void fields(auto& field) {
        field("letters", letters);
        field("lettersEverReceived", lettersEverReceived);
        field("sent", sent);
    }
};

} // namespace server
