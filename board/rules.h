// The rules of the board that need no window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace board {

/// The guess that `typed` stands for: a digit, or a letter of the Spanish alphabet as its capital.
/// Nothing if `typed` is not exactly one such character.
std::optional<char32_t> guessFrom(std::u32string_view typed);

int playerAfter(int currentPlayer, int playerCount);

/// What the turn label says; nothing for a player who cannot exist.
std::optional<std::u32string> turnCaption(int currentPlayer, int playerCount);

}  // namespace board
