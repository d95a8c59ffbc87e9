#pragma once

#include <string>

namespace state {

/// What the windows tell one another. It lives for the whole run and is never saved.
struct Game {
    std::u32string secretWord;  ///< The phrase to guess; empty until one is set.
    std::u32string wordTheme;   ///< The theme of the last random draw; emptied by a new game.
    int wordLetters = 0;        ///< The characters of the phrase that are not spaces.
    int playerCount = 0;        ///< 1 to 10 once the board has opened.
    int currentPlayer = 0;      ///< Whose turn it is, from 1.
    bool showSteps = false;     ///< Whether the step hints are on.
};

/// The board has this many slots, so no phrase may be longer.
inline constexpr std::size_t longestPhrase = 36;

inline constexpr int mostPlayers = 10;

}  // namespace state
