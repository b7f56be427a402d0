// The channels and message ids of the duel protocol. An id means something only together with its channel.
#pragma once

namespace rules {

// Numbers repeat across channels: 100 is a ping on channel 1, a login on channel 2 and the start
// of a duel on channel 5. A receiver must therefore compare the pair, and a value can change only
// at both ends together.
struct DuelIds {
    static constexpr int CHANNEL_PING = 1;
    static constexpr int ID_PING = 100;
    static constexpr int ID_PONG = 101;
    // Shares the channel of the pings, so only the id tells it from them.
    static constexpr int ID_SYNC = 200;

    static constexpr int CHANNEL_USER = 2;
    static constexpr int ID_AUTH_TRY = 100;
    static constexpr int ID_AUTH_SUCCESS = 101;
    static constexpr int ID_AUTH_ERROR = 102;

    static constexpr int CHANNEL_PLAYER = 3;
    static constexpr int ID_PLAYER_STATUS = 100;

    // The game sends 102, 106, 501, 600, 700 and 703 on this channel; the server sends the others.
    static constexpr int CHANNEL_ROOM = 4;
    static constexpr int ID_GET_CURRENT_ROOM = 102;
    static constexpr int ID_ENTER_ROOM = 103;
    static constexpr int ID_ROOM_ERROR = 104;
    static constexpr int ID_CLOSE_ROOM = 105;
    static constexpr int ID_LEAVE_ROOM = 106;
    static constexpr int ID_ROOM_STATE = 301;
    static constexpr int ID_ROOM_PLAYER = 400;
    static constexpr int ID_PLAYER_LEFT = 401;
    static constexpr int ID_PLAYER_KICK = 402;
    static constexpr int ID_ROOM_READY = 500;
    static constexpr int ID_PLAYER_SETTINGS = 501;
    static constexpr int ID_PLAYER_READY = 600;
    static constexpr int ID_ASK_GAME = 700;
    static constexpr int ID_CHALLENGE_ERR = 701;
    static constexpr int ID_CHALLENGE_ASK = 702;
    static constexpr int ID_ANSWER_REPLAY = 703;
    static constexpr int ID_CHALLENGE_RSLT = 704;
    static constexpr int ID_ROOM_FAULT = 800;

    // The game sends 302, 303 and the four `ID_USE_` numbers on this channel; the server sends the
    // others.
    static constexpr int CHANNEL_GAME = 5;
    static constexpr int ID_GAME_START = 100;
    static constexpr int ID_GAME_END = 101;
    static constexpr int ID_GAME_STOP = 102;
    static constexpr int ID_CARD_ADDED = 200;
    static constexpr int ID_UPDATE_CARD = 201;
    static constexpr int ID_BOARD_ERROR = 202;
    static constexpr int ID_PLAYER_TURN = 300;
    static constexpr int ID_PLAYER_HAND_CARD = 301;
    static constexpr int ID_PLACE_CARD = 302;
    static constexpr int ID_TURN_READY = 303;
    static constexpr int ID_GAME_RESULT = 400;
    static constexpr int ID_MISSION_UNLOCK = 501;
    // The bonuses go in pairs: the game asks with a number that ends in 0 and the server announces
    // the use with the next one, as 600 and 601.
    static constexpr int ID_USE_INJECTION = 600;
    static constexpr int ID_SEND_INJECTION = 601;
    static constexpr int ID_USE_MASK = 610;
    static constexpr int ID_SEND_MASK = 611;
    static constexpr int ID_USE_LOCK = 620;
    static constexpr int ID_SEND_LOCK = 621;
    static constexpr int ID_USE_TRAP = 630;
    static constexpr int ID_SEND_TRAP = 631;

    static constexpr int CHANNEL_OTHER = 6;
    static constexpr int ID_TIME_LEFT = 100;
    // Equal to `ID_UPDATE_CARD`, and kept apart from it by the channel alone.
    static constexpr int INBOX_RECEIPT = 201;

    // Numbers that the protocol reserves; neither end sends them.
    static constexpr int ID_UPDATE_MISSION = 200;     ///< on the player channel
    // Equal to `ID_PLAYER_TURN`, without a clash because that one belongs to the game channel.
    static constexpr int ID_SWITCH_GAMEFRIEND = 300;  ///< on the player channel
    static constexpr int ID_JOIN_ROOM = 100;          ///< on the room channel
    static constexpr int ID_FRIEND_ROOM = 101;        ///< on the room channel
    static constexpr int ID_ACHIEVEMENT_UNLOCK = 500; ///< on the game channel, like the next four
    // Follows the pairing of the bonuses above, so a further bonus on this channel has to avoid
    // 640, 641, 650 and 651.
    static constexpr int ID_USE_FOG = 640;
    static constexpr int ID_SEND_FOG = 641;
    static constexpr int ID_USE_RUSH = 650;
    static constexpr int ID_SEND_RUSH = 651;
    static constexpr int INBOX_SEND = 200; ///< on the other channel
};

} // namespace rules
