/*
 * Runs a game on the board, from the start button through the guesses to a win or a loss.
 * startGame() disables the board and opens the phrase window, which fills the shared game state
 * and enables the board again. Each guess then goes through takeGuess(), which reveals slots or
 * adds a strike, passes the turn and may end the game. Timer handlers derive most of the display
 * from the game state and the strike boxes, so the game steps need not redraw it. A new game
 * unloads and shows the window again, which resets the controls, while members such as altNewGame_
 * keep their values.
 */
#include "board/board_window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "board/rules.h"

namespace board {
namespace {

// showStep() compares the lblGame caption with this text and the next, so endGame() must be given
// one of these two.
constexpr std::u32string_view saved = U"¡SALVADO!";
constexpr std::u32string_view dead = U"¡MUERTO!";

bool isFilled(const StrikeBox& box) {
    return !box.lblStrike.caption().empty();
}

}  // namespace

void BoardWindow::onLoad() {
    connectHandlers();
    // An empty phrase gives layOutPhrase() no slots to fill until the phrase window has stored a
    // new one.
    game_.secretWord.clear();
    revealedCount_ = 0;
    stepStage_ = Step::Play;
    controls().mnuMenuLessons.setChecked(game_.showSteps);
}

void BoardWindow::connectHandlers() {
    auto& c = controls();
    c.cmdGame.onClick = [this] { startGame(); };
    c.cmdConfirm.onClick = c.txtTheme.onEnter = [this] { confirmTheme(); };
    c.cmdOk.onClick = c.txtLetter.onEnter = [this] { takeGuess(); };
    c.cmdNewGame.onClick = c.cmdImitacion.onClick = [this] { alternateNewGame(); };

    c.mnuMenuNew.onClick = [this] { newGame(); };
    c.mnuMenuLessons.onClick = [this] { toggleSteps(); };
    c.mnuMenuBack.onClick = [this] { choosePlayersAgain(); };
    c.mnuMenuExit.onClick = [this] { desktop().quit(); };
    c.mnuHelpAyuda.onClick = [this] { neighbours_.frmAyuda->showOver(*this); };
    c.mnuHelpAbout.onClick = [this] { neighbours_.frmAcerca->showOver(*this); };

    c.tmrWord.onTick = [this] { layOutPhrase(); };
    // Also on every change, so that "OK" is never a tick behind the letter box.
    c.tmrPermit.onTick = c.txtLetter.onChange = [this] { permitGuess(); };
    c.tmrPatibul.onTick = [this] { drawFigure(); };
    c.tmrPlay.onTick = [this] { showTurn(); };
    c.tmrPasos.onTick = [this] { showStep(); };
}

// From one game to the next -------------------------------------------------------------------------

void BoardWindow::startGame() {
    auto& c = controls();
    c.lblGame.setCaption(U"JUGANDO");
    c.cmdGame.setVisible(false);
    // The flag behind this choice changes only in alternateNewGame(), so endGame() later focuses
    // the same button that is made visible here.
    offeredNewGameButton().setVisible(true);
    stepStage_ = Step::ConfirmTheme;
    c.txtLetter.setEnabled(true);
    c.cmdConfirm.setEnabled(true);
    permitGuess();
    c.txtTheme.focus();
    setEnabled(false);  // Until the phrase window hands the phrase back.
    neighbours_.frmWord->showOver(*this);
}

void BoardWindow::confirmTheme() {
    stepStage_ = Step::TypeLetter;
    // The letter box is disabled before a game starts and after it ends, while this handler can
    // still be called.
    if (controls().txtLetter.isEnabled()) controls().txtLetter.focus();
}

void BoardWindow::newGame() {
    // Otherwise the next tick would copy the old theme into the fresh board. The current player is
    // left alone, so the turn order carries on into the next game.
    game_.wordTheme.clear();
    unload();
    show();
}

void BoardWindow::alternateNewGame() {
    newGame();
    // After a game with cmdNewGame the next one offers cmdImitacion, and then the reverse. The
    // menu entry calls newGame() directly and leaves the choice as it is.
    altNewGame_ = !altNewGame_;
}

void BoardWindow::choosePlayersAgain() {
    // Shown before the board unloads, so there is no moment here with neither window open.
    neighbours_.frmMenu->show();
    unload();
}

void BoardWindow::toggleSteps() {
    game_.showSteps = !game_.showSteps;
    controls().mnuMenuLessons.setChecked(game_.showSteps);
}

ui::Button& BoardWindow::offeredNewGameButton() const {
    return altNewGame_ ? controls().cmdImitacion : controls().cmdNewGame;
}

// One guess -----------------------------------------------------------------------------------------

void BoardWindow::takeGuess() {
    auto& c = controls();
    const std::optional<char32_t> guess = guessFrom(c.txtLetter.text());
    // Enter in the letter box gets here without "OK", so its enabled state alone does not keep out
    // an invalid character.
    if (!guess) return;

    stepStage_ = Step::TypeLetter;
    // A repeat returns before the turn passes, so it costs neither a strike nor the turn.
    if (cmdReLetra(*guess)) {
        refuseRepeat();
        return;
    }

    const int hits = reveal(*guess);
    // Counts slots, not distinct letters: in "FILETE Y SALSA" an "A" adds 2 towards the 12 that
    // win.
    revealedCount_ += hits;
    // Has to come before endGame(), which moves the focus to the new-game button.
    c.txtLetter.focus();
    c.txtAlfa.setText(c.txtAlfa.text() + *guess);
    c.txtLetter.setText(U"");
    if (hits == 0) cmdStrikes(*guess);
    // The turn passes after a hit as well as after a miss.
    game_.currentPlayer = playerAfter(game_.currentPlayer, game_.playerCount);
    if (revealedCount_ == game_.wordLetters) endGame(saved, greens);
}

/// Whether the guess has been made before in this game.
bool BoardWindow::cmdReLetra(char32_t guess) const {
    // The guess is already a capital, so "a" after "A" counts as a repeat.
    return controls().txtAlfa.text().find(guess) != std::u32string::npos;
}

void BoardWindow::refuseRepeat() {
    showMessage(ui::MessageIcon::Information, U"MOVIMINTO REPETIDO",
                U"Este caracter ya se escribió, intente otro.");
    // Emptied before the stage is set back, since a letter left here would keep "OK" enabled and
    // move the hint on again.
    controls().txtLetter.setText(U"");
    stepStage_ = Step::TypeLetter;  // The hint moved on to "OK" while the message was open.
}

/// Shows every slot that holds the guess, and tells how many there are.
int BoardWindow::reveal(char32_t guess) {
    layOutPhrase();  // Keys typed ahead can get here before the first tick that knows the phrase.
    int hits = 0;
    for (Slot& slot : controls().phraseSlots) {
        // guessFrom() never yields a space, so the slots of spaces never match, in keeping with
        // wordLetters, which leaves them out.
        if (slot.lblLetter.caption() != std::u32string{guess}) continue;
        slot.lblLetter.setVisible(true);
        ++hits;
    }
    return hits;
}

/// Writes a wrong guess into the first empty strike box. The last box loses the game.
void BoardWindow::cmdStrikes(char32_t guess) {
    auto& boxes = controls().strikeBoxes;
    // Filling from the front leaves no gaps, so the parts of the figure appear in order.
    auto* const box = std::ranges::find_if_not(boxes, isFilled);
    if (box == boxes.end()) return;
    box->lblStrike.setCaption(std::u32string{guess});
    if (box == &boxes.back()) lose();
}

void BoardWindow::lose() {
    auto& c = controls();
    constexpr int drop = 240;  // From the top of the block to the ground.
    // These moves are relative and must happen once per load, which holds because the last box is
    // filled only once.
    c.LnSoga.moveEndDown(drop);
    c.prt1.moveDown(drop);
    for (ui::Line* limb : {&c.prt2, &c.prt3, &c.prt4, &c.prt5, &c.prt6}) limb->moveDown(drop);
    c.prt7.moveDown(360);  // Further than the head, which so seems to hang forward.
    c.prt7.setCaption(U"x x");

    for (StrikeBox& box : c.strikeBoxes) box.lblStrike.setBackground(reds.button);
    c.lblRe.setVisible(true);
    c.lblWords.setVisible(true);
    endGame(dead, reds);
}

void BoardWindow::endGame(std::u32string_view status, const Scheme& scheme) {
    auto& c = controls();
    c.lblGame.setCaption(status);
    c.lblGame.setColour(scheme.status);
    for (ui::Line* line : {&c.Line1, &c.Line2}) line->setColour(scheme.line);
    for (ui::Shape* hint : {&c.shpPaso1, &c.shpPaso2, &c.shpPaso3, &c.shpPaso4}) hint->setBorder(scheme.line);
    for (ui::Button* button : {&c.cmdOk, &c.cmdConfirm}) button->setBackground(scheme.button);
    for (ui::TextBox* box : {&c.txtLetter, &c.txtTheme}) box->setBackground(scheme.textBox);
    c.Shape9.setFill(scheme.textBox);

    c.txtLetter.setEnabled(false);  // It is empty, so the permit keeps "OK" disabled too.
    offeredNewGameButton().focus();
}

// What the timers keep up to date -------------------------------------------------------------------

void BoardWindow::layOutPhrase() {
    auto& c = controls();
    const std::u32string_view phrase = game_.secretWord;
    c.lblWords.setCaption(phrase);
    if (!game_.wordTheme.empty()) c.txtTheme.setText(game_.wordTheme);
    for (std::size_t index = 0; index < phrase.size(); ++index) {
        Slot& slot = c.phraseSlots.at(index);
        slot.lblLetter.setCaption(phrase.substr(index, 1));
        // Spaces get no underline, which shows the player where the words divide.
        slot.lnLetter.setVisible(phrase[index] != U' ');
    }
}

void BoardWindow::permitGuess() {
    controls().cmdOk.setEnabled(guessFrom(controls().txtLetter.text()).has_value());
}

void BoardWindow::drawFigure() {
    auto& c = controls();
    // The order in which strikes draw the figure: after three, the head, the body and the left arm
    // are visible.
    const std::array<ui::Control*, 7> parts{&c.prt1, &c.prt2, &c.prt3, &c.prt4, &c.prt5, &c.prt6, &c.prt7};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        parts[index]->setVisible(isFilled(c.strikeBoxes[index]));
    }
    c.prt8.setVisible(!isFilled(c.strikeBoxes.back()));
}

void BoardWindow::showTurn() {
    // For a player number out of range the label keeps its last caption.
    if (const auto caption = turnCaption(game_.currentPlayer, game_.playerCount)) {
        controls().lblPlayer.setCaption(*caption);
    }
}

void BoardWindow::showStep() {
    auto& c = controls();
    const auto outlines = [this](Step step) { return game_.showSteps && stepStage_ == step; };
    c.shpPaso1.setVisible(outlines(Step::Play) || outlines(Step::StartAgain));
    c.shpPaso2.setVisible(outlines(Step::ConfirmTheme));
    c.shpPaso3.setVisible(outlines(Step::TypeLetter));
    c.shpPaso4.setVisible(outlines(Step::SendGuess));

    // Comes after the drawing, so it takes effect on the next tick. The check for a finished game
    // follows it and therefore wins.
    if (c.cmdOk.isEnabled()) stepStage_ = Step::SendGuess;
    if (c.lblGame.caption() == saved || c.lblGame.caption() == dead) stepStage_ = Step::StartAgain;
}

}  // namespace board
