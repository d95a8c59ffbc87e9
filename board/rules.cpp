/*
 * Turns typed text into a guess, passes the turn and words the turn label, using only its
 * arguments and constants; an empty optional means there is nothing to use.
 */
#include "board/rules.h"

#include "state/game.h"
#include "ui/text.h"

namespace board {

std::optional<char32_t> guessFrom(std::u32string_view typed) {
    if (typed.size() != 1) return std::nullopt;
    const char32_t c = typed.front();
    if ((c >= U'A' && c <= U'Z') || c == U'Ñ' || (c >= U'0' && c <= U'9')) return c;
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (c == U'ñ') return U'Ñ';
    return std::nullopt;
}

int playerAfter(int currentPlayer, int playerCount) {
    // With three players, 2 gives 3 and 3 wraps to 1.
    return currentPlayer < playerCount ? currentPlayer + 1 : 1;
}

std::optional<std::u32string> turnCaption(int currentPlayer, int playerCount) {
    if (currentPlayer < 1 || currentPlayer > state::mostPlayers) return std::nullopt;
    if (currentPlayer == 1 && playerCount == 1) return U"LIBRE";
    return U"JGR " + ui::decimal(currentPlayer);
}

}  // namespace board
