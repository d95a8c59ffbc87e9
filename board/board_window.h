#pragma once

#include "board/board_controls.h"
#include "state/game.h"
#include "ui/window.h"

namespace board {

/// The main window, on which the phrase is guessed.
class BoardWindow final : public ui::WindowOf<BoardControls> {
public:
    /// The windows that the board opens.
    struct Neighbours {
        ui::Window* frmWord = nullptr;
        ui::Window* frmMenu = nullptr;
        ui::Window* frmAyuda = nullptr;
        ui::Window* frmAcerca = nullptr;
    };

    BoardWindow(ui::Desktop& desktop, state::Game& game) : WindowOf{desktop}, game_{game} {}

    /// Call before the first show. Not a constructor argument, since two of them need the board first.
    void meet(Neighbours neighbours) { neighbours_ = neighbours; }

private:
    /// What the player should do next, which the step hints outline.
    enum class Step { Play, ConfirmTheme, TypeLetter, SendGuess, StartAgain };

    void onLoad() override;
    void connectHandlers();

    // From one game to the next.
    void startGame();
    void confirmTheme();
    void newGame();
    void alternateNewGame();
    void choosePlayersAgain();
    void toggleSteps();
    [[nodiscard]] ui::Button& offeredNewGameButton() const;

    // One guess.
    void takeGuess();
    [[nodiscard]] bool cmdReLetra(char32_t guess) const;
    void refuseRepeat();
    int reveal(char32_t guess);
    void cmdStrikes(char32_t guess);
    void lose();
    void endGame(std::u32string_view status, const Scheme& scheme);

    // What the timers keep up to date.
    void layOutPhrase();
    void permitGuess();
    void drawFigure();
    void showTurn();
    void showStep();

    state::Game& game_;
    Neighbours neighbours_;
    int revealedCount_ = 0;
    Step stepStage_ = Step::Play;
    bool altNewGame_ = false;  ///< Whether cmdImitacion is the "NUEVO JUEGO" on offer. Outlives a reload.
};

}  // namespace board
