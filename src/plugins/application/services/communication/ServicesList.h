/*
 * Gives the names of remote calls one spelling each, as text fit for the method argument of
 * CustomAMFService::call. A misspelt constant fails to compile, whereas a misspelt string would
 * only show when the call is made. The strings are what goes over the wire, so a constant can be
 * renamed freely but its text has to stay what the server knows.
 */
#pragma once

namespace game {

/// The names of remote calls.
struct ServicesList {
    static constexpr const char* GET_CONFIG = "getConfig";
    static constexpr const char* GET_USER = "getUser";
    static constexpr const char* GET_LIGHT_USER = "getLightUser";
    static constexpr const char* GET_FRIENDS = "getFriends";
    static constexpr const char* SET_DATA = "setData";
    static constexpr const char* GET_INBOX = "getInbox";
    static constexpr const char* VALIDATE_INBOX = "validateInboxBatch";
    // This call sets a request; the next one reads them, under a plural name.
    static constexpr const char* INBOX_REQUEST_MAP = "setMapSponsorRequest";
    static constexpr const char* GET_MAP_SPONSOR_REQUEST = "getMapSponsorRequests";
    static constexpr const char* GET_CHEESE_GIFTS = "getCheeseGifts";
    // The constant is plural but the remote name is singular.
    static constexpr const char* SEND_CHEESE_GIFTS = "sendCheeseGift";
    static constexpr const char* GET_TOKEN_REQUESTS = "getTokenRequests";
    // Asking is a "set" call on the remote side, the counterpart of the "get" call above it.
    static constexpr const char* ASK_TOKEN = "setTokenRequest";
    static constexpr const char* GET_BONUS = "getBonuses";
    static constexpr const char* BUY_BONUS = "buyBonus";
    static constexpr const char* GET_DECKS = "getDecks";
    static constexpr const char* GET_LIBRARY = "getLibrary";
    static constexpr const char* GET_USER_CARDS = "getCards";
    // The spelling belongs to the remote name and must be kept as it is.
    static constexpr const char* SACRIFY_CARD = "sacrifyCard";
    static constexpr const char* SET_FIRST_TIME_USER = "setFirstTimeUser";
    static constexpr const char* AUTH_USER = "authUser";
    static constexpr const char* GET_STATIC_DATA = "getStaticData";
    static constexpr const char* LOGIN_WITH_DID = "loginWithDid";
    static constexpr const char* CHANGE_PSEUDO = "changePseudo";
    static constexpr const char* MERGE_USER = "mergeFB";
    static constexpr const char* GIVE_BOSS_CARD = "giveBossCard";
    static constexpr const char* UNLOCK_NEXT_MAP = "unlockNextMap";
    static constexpr const char* SET_CURRENT_BOSS = "setCurrentBoss";
    static constexpr const char* USE_LOTTERY = "useLottery";
};

} // namespace game
