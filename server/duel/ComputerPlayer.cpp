#include "server/duel/ComputerPlayer.h"

#include <algorithm>

namespace server {
namespace {

constexpr int POSITIONS_PER_MOVE = 60000;
constexpr int BEYOND_ANY_SCORE = Duel::CARDS + 1;

constexpr int FIRST_FLAWLESS_BOSS = 28;
constexpr double FIRST_MISTAKE_CHANCE = 0.6;
constexpr int BOSSES_PER_FORESIGHT = 8;

/// An alpha-beta search in which a score is the lead, in cards held, of the player in turn.
class Search {
public:
    /// The first of `moves` that no other beats; nothing when the positions ran out first.
    std::optional<Duel::Move> bestOf(const Duel& duel, const std::vector<Duel::Move>& moves, int depth) {
        Duel::Move best;
        int bestScore = -BEYOND_ANY_SCORE;
        for (const Duel::Move& move : moves) {
            const int score = scoreOf(duel, move, depth, bestScore, BEYOND_ANY_SCORE);
            if (score > bestScore)
                std::tie(best, bestScore) = std::pair(move, score);
        }
        return _positionsLeft > 0 ? std::optional(best) : std::nullopt;
    }

private:
    int scoreOf(Duel duel, Duel::Move move, int depth, int floor, int ceiling) {
        const int mover = duel.playerInTurn();
        duel.place(move);
        if (--_positionsLeft <= 0 || depth == 1 || duel.finished())
            return duel.heldBy(mover) - duel.heldBy(otherPlayer(mover));
        return -bestScore(duel, depth - 1, -ceiling, -floor);
    }

    int bestScore(const Duel& duel, int depth, int floor, int ceiling) {
        for (int card = 0; card < Duel::CARDS; ++card) {
            if (!duel.canPlay(card))
                continue;
            for (int cell = 0; cell < BOARD_CELLS && floor < ceiling; ++cell) {
                if (duel.isFree(cell))
                    floor = std::max(floor, scoreOf(duel, {card, cell}, depth, floor, ceiling));
            }
        }
        return floor;
    }

    int _positionsLeft = POSITIONS_PER_MOVE;
};

} // namespace

Skill Skill::ofBoss(int bossId) {
    const double carelessness = std::max(FIRST_FLAWLESS_BOSS - bossId, 0) / (FIRST_FLAWLESS_BOSS - 1.0);
    return {1 + bossId / BOSSES_PER_FORESIGHT, FIRST_MISTAKE_CHANCE * carelessness};
}

Duel::Move chooseMove(const Duel& duel, Skill skill, Random& random) {
    std::vector<Duel::Move> moves = duel.legalMoves();
    random.shuffle(moves);
    if (random.real() < skill.mistakeChance)
        return moves.front();

    // A masked hand is hidden from the computer too: it cannot foresee the reply.
    const int foresight = duel.masked(otherPlayer(duel.playerInTurn())) ? 1 : skill.foresight;
    Search search;
    for (int depth = 1; depth <= foresight; ++depth) {
        const auto best = search.bestOf(duel, moves, depth);
        if (!best)
            break;
        // Tried first, the best move so far cuts the deeper search short, and wins its ties.
        std::swap(moves.front(), *std::ranges::find(moves, *best));
    }
    return moves.front();
}

} // namespace server
