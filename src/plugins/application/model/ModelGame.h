#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/DuelRecords.h"
#include "rules/Capture.h"

#include <array>

namespace game {

/// The duel as this client knows it: players, hands, board and bonuses. It mirrors the duel server and decides
/// nothing. A player is a seat, 0 or 1; cells are numbered row by row from the top left.
class ModelGame : public Actor {
public:
    static constexpr const char* VS_IA = "vs_IA";
    static constexpr const char* VS_FRIEND = "vs_friend";
    static constexpr const char* VS_OUTSIDER = "vs_outsider";
    static constexpr const char* VS_FTU = "vs_ftu";
    static constexpr const char* VS_BOSS = "vs_boss";

    enum Status { OUT, IN_ROOM, IN_GAME };

    struct Lock {
        Ref<Card> card;
        int turn;
        int player; ///< the card's owner
    };

    /// Enters a room.
    void initGame(int players = PLAYERS);
    void initializeBoard(int boardSide = BOARD_SIDE);
    /// Clears hands and board. The players and the result stay for the end screens.
    void endGame();

    void addPlayer(Ref<MyUserVo> user, int index, bool current = false);
    void removePlayer(int index) { _tabPlayers.at(index) = nullptr; }
    bool hasPlayer(int index) const { return _tabPlayers.at(index) != nullptr; }
    const std::array<Ref<MyUserVo>, PLAYERS>& tabPlayers() const { return _tabPlayers; }
    int currentIdPlayer() const { return _currentIdPlayer; }
    /// Null for an empty seat.
    Ref<MyUserVo> getPlayer() const { return _tabPlayers[_currentIdPlayer]; }
    Ref<MyUserVo> getOpponent() const { return _tabPlayers[otherPlayer(_currentIdPlayer)]; }

    /// A card stays listed under the player it was dealt to, placed or not, whoever holds it.
    const std::array<Cards, PLAYERS>& tabHands() const { return _tabHands; }
    void addCardToPlayer(const Ref<Card>& card, int player);
    void addCardsToPlayer(Cards cards, int player) { _tabHands.at(player) = std::move(cards); }
    Ref<Card> getCardFromPlayer(std::string_view id, int player) const;
    /// One of the player's cards that is not on the board, or null.
    Ref<Card> getRandomCard(int player) const;

    /// The cell, or -1 when it is taken.
    int placeCard(const Ref<Card>& card, int cell);
    Ref<Card> removeCard(int cell);
    Ref<Card> getCard(int cell) const;
    /// -1 for a card that is not on the board.
    int getIndexCard(const Ref<Card>& card) const;
    Ref<Card> getCardById(std::string_view id) const;
    /// The cards that `player` holds next to a cell: up, down, left, right.
    Cards getOpponentCardsAround(int cell, int player) const;
    std::vector<int> getFreeBoxes() const;

    /// Announces the score, even when the holder stays.
    void changeHolder(const Ref<Card>& card, int holder);
    /// How many cards the local player held at the last placement, or at the end.
    int nbWinCards() const { return _nbWinCards; }

    /// Counts a placement.
    void newTurn();
    void removeMask(int player);
    Ref<Card> injectCard(std::string_view id, int player);
    void addLockCard(std::string_view id, int player);
    void removeLockCard(int position);
    /// The trap that `player` sets catches the other.
    void addTrap(int cell, int player) { traps.at(otherPlayer(player)).push_back(cell); }

    std::string vsType;
    Status status = OUT;
    int side = BOARD_SIDE;
    int nbPlayers = 0;
    int playerTurn = 0;
    /// Cards placed so far, by both players.
    int turn = 0;
    int winner = 0;
    int nbGames = 0;
    std::optional<GameResult> result;

    std::array<bool, PLAYERS> bonusMask{};
    /// Placements since each player's mask was set.
    std::array<int, PLAYERS> nbPartMask{};
    std::vector<Lock> lockCards;
    /// The cells trapped against each player.
    std::array<std::vector<int>, PLAYERS> traps;

private:
    int heldBy(int player) const;

    std::array<Ref<MyUserVo>, PLAYERS> _tabPlayers;
    std::array<Cards, PLAYERS> _tabHands;
    Cards _tabCards;
    int _currentIdPlayer = 0;
    int _nbWinCards = 0;
};

} // namespace game
