/*
 * Plays whole games through the board's real controls and checks what a player would see: slots,
 * strikes, colours, focus, turns, themes and step hints. The fixture opens the board, and the
 * tests then drive it with clicks and key presses through the shared player helpers. Much of the
 * display follows a timer, so a test waits where it expects a tick to have passed, and leaves the
 * wait out where it demands an immediate effect.
 */
#include <QAction>
#include <QFontMetrics>

#include "tests/player.h"

namespace {

class Board : public PlayerTest {
protected:
    // Tests that need turns call openBoard(3) again in their own body.
    Board() { openBoard(); }

    /// The hint frames on show once the hints have had time to settle.
    QString hint() {
        wait(200);
        return shown("shpPaso", 4);
    }

    // The three colours mark the state of the game as one set: lines strongest, buttons lighter,
    // text boxes palest. Waiting, won and lost each have their own triple.
    void expectColours(unsigned line, unsigned button, unsigned textBox) {
        for (const char* name : {"Line1", "Line2"}) EXPECT_EQ(board.colour(name), line) << name;
        for (const char* name : {"cmdOk", "cmdConfirm"}) EXPECT_EQ(board.colour(name), button) << name;
        for (const char* name : {"txtLetter", "txtTheme", "Shape9"}) {
            EXPECT_EQ(board.colour(name), textBox) << name;
        }
    }
};

// The three buttons share one place, so whichever is visible looks like the same button. Slot 12
// ends a row and slot 13 begins the next, 48 pixels lower.
TEST_F(Board, WaitsForJugar) {
    EXPECT_EQ(board.get("client").size(), QSize(802, 408));
    EXPECT_EQ(board.text("lblGame"), "NUEVO JUEGO >>>");
    EXPECT_EQ(board.tabStops(), "cmdGame txtTheme");
    EXPECT_EQ(shown("prt", 8), "8");
    expectColours(0x00FF0000, 0x00FF8080, 0x00FFC0C0);
    for (const char* name : {"cmdGame", "cmdNewGame", "cmdImitacion"}) {
        EXPECT_EQ(board.place(name), QRect(576, 344, 201, 28)) << name;
    }
    EXPECT_EQ(board.place("lblLetter12"), QRect(720, 192, 33, 33));
    EXPECT_EQ(board.place("lblLetter13"), QRect(280, 240, 33, 33));
    EXPECT_EQ(board.place("lblStrike8"), QRect(592, 24, 41, 49));
}

// The phrase mixes a digit, an Ñ, inner spaces and a trailing space. Spaces need no guess: the
// game is won when the last letter falls, here the S.
TEST_F(Board, AWonGame) {
    play("PAN CON 7 ÑUS ");
    EXPECT_EQ(board.text("lblGame"), "JUGANDO");
    EXPECT_EQ(slotRow(), "___ ___ _ ___");
    // Four hits and one miss, in mixed case. N fills two slots at once, and X becomes the only
    // strike.
    guess("nx7Añ");
    EXPECT_EQ(slotRow(), "_AN __N 7 Ñ__");
    EXPECT_EQ(strikes(), "X");

    guess("pcou");
    EXPECT_EQ(board.text("lblGame"), "JUGANDO");
    guess("s");
    EXPECT_EQ(board.text("lblGame"), "¡SALVADO!");
    EXPECT_EQ(board.get("lblGame").palette().windowText().color(), QColor(0, 0xC0, 0));
    expectColours(0x0000FF00, 0x0080FF80, 0x00C0FFC0);
    EXPECT_EQ(board.colour("lblStrike8"), 0x00E0E0E0);
    EXPECT_FALSE(board.shows("lblWords"));
    EXPECT_EQ(board.tabStops(), "cmdNewGame txtTheme cmdConfirm");
}

// Seven misses each add a part, and the eighth ends the game. The digits serve as misses because
// the phrase has none.
TEST_F(Board, ALostGame) {
    play("SOL Y MAR");
    QString parts;
    for (const QChar miss : QString{"1234567"}) {
        guess(miss);
        parts += miss;
        // Part 8 is on show from the start and goes only with the fatal miss.
        EXPECT_EQ(shown("prt", 8), parts + "8");
    }
    // A hit after seven misses neither ends the game nor adds a strike.
    guess("s");
    EXPECT_EQ(board.text("lblGame"), "JUGANDO");
    std::map<QString, QRect> before;
    for (const char* name : {"LnSoga", "prt1", "prt2", "prt3", "prt4", "prt5", "prt6", "prt7"}) {
        before[name] = board.place(name);
    }

    guess("z");
    EXPECT_EQ(strikes(), "1234567Z");
    EXPECT_EQ(board.text("lblGame"), "¡MUERTO!");
    EXPECT_EQ(shown("prt", 8), "1234567");
    EXPECT_EQ(board.text("prt7"), "x x");
    for (const auto& [name, place] : before) {
        // The parts move down by 16 and prt7 by 24. LnSoga keeps its top and only its bottom edge
        // moves, so it grows by 16 instead of moving.
        const int drop = name == "prt7" ? 24 : 16;
        EXPECT_EQ(board.place(name), place.adjusted(0, name == "LnSoga" ? 0 : drop, 0, drop));
    }
    EXPECT_TRUE(board.shows("lblRe") && board.shows("lblWords"));
    EXPECT_EQ(board.text("lblWords"), "SOL Y MAR");
    // The slots keep their gaps after a loss; the answer appears in lblWords alone.
    EXPECT_EQ(slotRow(), "S__ _ ___");
    for (const char* name : {"lblLetter1", "lblWords", "prt1"}) EXPECT_TRUE(board.paints(name)) << name;
    expectColours(0x000000FF, 0x008080FF, 0x00C0C0FF);
    EXPECT_EQ(board.colour("lblStrike1"), 0x008080FF);
    EXPECT_EQ(board.tabStops(), "cmdNewGame txtTheme cmdConfirm");
}

// Compares pixels, so a leftover from the lost game fails the test even in a control that is not
// named here.
TEST_F(Board, ANewGameLooksLikeTheFirst) {
    wait();
    const QImage fresh = board.get("client").grab().toImage();
    play("SOL");
    guess("s12345678");
    board.press(Qt::Key_Space);
    wait();
    EXPECT_TRUE(board.get("client").grab().toImage() == fresh);

    // S was already guessed in the last game and must count as new. A hit carried over from SOL
    // would also win this two-letter phrase on the S alone, which the check for "JUGANDO" rules
    // out.
    play("AS");
    guess("s");
    EXPECT_EQ(board.text("lblGame"), "JUGANDO");
    guess("a");
    EXPECT_EQ(board.text("lblGame"), "¡SALVADO!");
}

// W is a wide letter and 36 the longest phrase. The text must fit, yet fill over 85 percent of the
// width, so a font that is merely tiny fails too.
TEST_F(Board, TheLongestAnswerIsShownWhole) {
    const QString phrase(36, 'W');
    play(phrase);
    EXPECT_EQ(slotRow(), QString(36, '_'));
    guess("12345678");
    const QWidget& answer = board.get("lblWords");
    EXPECT_LE(answer.fontMetrics().horizontalAdvance(phrase), answer.width());
    EXPECT_GT(answer.fontMetrics().horizontalAdvance(phrase), answer.width() * 0.85);
}

TEST_F(Board, ARepeatCostsNothing) {
    openBoard(3);
    play("BAÑO");
    // Three guesses by three players bring the turn back to player 1, where the four repeats must
    // leave it.
    guess("bÑx");
    messages.clear();
    // Repeats are recognised whatever the case, for hits and misses alike: B and Ñ were hits, X
    // was a miss.
    guess("Bñxb");
    const QString message =
        "information | MOVIMINTO REPETIDO | Este caracter ya se escribió, intente otro. | OK";
    EXPECT_EQ(messages, QStringList(4, message));
    EXPECT_EQ(strikes(), "X");
    EXPECT_EQ(board.text("txtAlfa"), "BÑX");
    EXPECT_EQ(board.text("txtLetter"), "");
    EXPECT_EQ(board.text("lblPlayer"), "JGR 1");
}

// Hit, miss and winning guess all pass the turn, and after player 3 it returns to 1. The four
// guesses end at player 2, who then opens the next game.
TEST_F(Board, TheTurnPassesOnEveryGuessAndCarriesIntoTheNextGame) {
    openBoard(3);
    play("SOL");
    QStringList turns;
    for (const QChar character : QString{"sxol"}) {
        guess(character);
        turns << board.text("lblPlayer");
    }
    EXPECT_EQ(turns.join(", "), "JGR 2, JGR 3, JGR 1, JGR 2");
    board.press(Qt::Key_F2);
    wait();
    EXPECT_EQ(board.text("lblPlayer"), "JGR 2");
}

TEST_F(Board, OkFollowsTheLetterBoxWithoutWaitingForATick) {
    openBoard(3);
    play("SOL");
    // The wait lets OK become enabled for the x. The replacement must then disable it with no
    // further wait, and neither Return nor a click may submit it.
    for (const char* replacement : {"", "é", " "}) {
        board.type("x");
        wait();
        board.press(Qt::Key_Backspace);
        board.type(replacement);
        EXPECT_FALSE(board.enables("cmdOk"));
        board.press(Qt::Key_Return);
        board.click("cmdOk");
        EXPECT_EQ(board.text("txtLetter"), replacement);
        board.press(Qt::Key_Backspace);
    }
    EXPECT_EQ(strikes(), "");
    EXPECT_EQ(program.game.currentPlayer, 1);

    // The opposite case: a valid letter can be submitted at once.
    board.type("s");
    board.click("cmdOk");
    EXPECT_EQ(slotRow(), "S__");
    EXPECT_EQ(board.focus(), "txtLetter");
}

// Goes through the steps by hand and without a wait, to reach the first guess as early as
// possible. Enter confirms from the theme box, which has the focus when the phrase window closes.
TEST_F(Board, AGuessTypedAheadOfTheFirstTickMeetsThePhrase) {
    board.click("cmdGame");
    spell("SOL");
    word.click("cmdOk");
    board.press(Qt::Key_Enter);
    guess("o");
    EXPECT_EQ(slotRow(), "_O_");
    EXPECT_EQ(strikes(), "");
}

TEST_F(Board, TheLetterBoxHoldsOneWholeCharacter) {
    play("SOL");
    // A character here is what the reader sees as one: the emoji takes two UTF-16 units, and the e
    // with a combining accent two code points. Both are kept whole, though OK refuses them.
    const std::vector<std::tuple<QString, QString, bool>> pastes{
        {"luna", "l", true}, {"😀a", "😀", false}, {"e\u0301s", "e\u0301", false}, {"ñu", "ñ", true}};
    for (const auto& [pasted, kept, accepted] : pastes) {
        board.paste(pasted);
        EXPECT_EQ(board.text("txtLetter"), kept);
        EXPECT_EQ(board.enables("cmdOk"), accepted);
    }
    // A full box ignores further typing, whether at the end or in front of the ñ.
    board.type("a");
    board.press(Qt::Key_Home);
    board.type("b");
    EXPECT_EQ(board.text("txtLetter"), "ñ");
}

// One A fills the three slots and wins. The repeats of the Return key still held down are ignored;
// it takes a new press to start again.
TEST_F(Board, TheEnterThatEndsAGameDoesNotStartTheNext) {
    play("AAA");
    guess("a");
    board.repeatHeldKey(Qt::Key_Return);
    EXPECT_EQ(board.text("lblGame"), "¡SALVADO!");
    board.press(Qt::Key_Return);
    EXPECT_EQ(board.text("lblGame"), "NUEVO JUEGO >>>");
}

// The button offered changes from one finished game to the next. Each round also abandons a game
// through the menu, which must not use up a turn.
TEST_F(Board, TheNewGameButtonsTakeTurnsButTheMenuLeavesThemAlone) {
    for (const char* offered : {"cmdNewGame", "cmdImitacion", "cmdNewGame"}) {
        play("A");
        board.choose("mnuMenuNew");
        play("A");
        guess("a");
        EXPECT_EQ(board.focus(), offered);
        EXPECT_NE(board.shows("cmdNewGame"), board.shows("cmdImitacion"));
        board.click(offered);
    }
}

// Once a theme is drawn, it replaces what is typed in the box, and it outlasts a trip back to the
// players window. Only the new game empties it.
TEST_F(Board, ADrawnThemeOverwritesThePlayersOwnUntilANewGame) {
    board.click("txtTheme");
    board.type("mío");
    wait();
    EXPECT_EQ(board.text("txtTheme"), "mío");

    board.click("cmdGame");
    word.click("Option2");
    word.click("cmdOk");
    board.type("x");
    wait();
    EXPECT_EQ(board.text("txtTheme"), "COMIDA");

    board.choose("mnuMenuBack");
    players.click("cmdOk");
    wait();
    EXPECT_EQ(board.text("txtTheme"), "COMIDA");
    board.press(Qt::Key_F2);
    wait();
    EXPECT_EQ(board.text("txtTheme"), "");
}

// Follows the hint through its steps: start, phrase, letter, OK. Emptying the letter box does not
// take it back from 4 to 3, but a finished guess does.
TEST_F(Board, HintsLeadThroughAGameAndSurviveIt) {
    EXPECT_EQ(hint(), "");
    board.press(Qt::Key_F3);
    EXPECT_EQ(hint(), "1");
    board.click("cmdGame");
    EXPECT_EQ(hint(), "2");
    spell("SI");
    word.click("cmdOk");
    board.click("cmdConfirm");
    EXPECT_EQ(hint(), "3");
    board.type("s");
    EXPECT_EQ(hint(), "4");
    board.press(Qt::Key_Backspace);
    EXPECT_EQ(hint(), "4");
    guess("s");
    EXPECT_EQ(hint(), "3");

    // The hint stays at 4 while the message about the repeated S is open. The callback is removed
    // afterwards, because the warning in the later play() would trigger it too, with another hint
    // on show.
    duringMessage = [this](QMessageBox&) { EXPECT_EQ(hint(), "4"); };
    guess("s");
    duringMessage = nullptr;
    EXPECT_EQ(hint(), "3");
    guess("i");
    EXPECT_EQ(hint(), "1");
    EXPECT_EQ(board.colour("shpPaso1"), 0x0000FF00);

    board.press(Qt::Key_F2);
    EXPECT_TRUE(board.get<QAction>("mnuMenuLessons").isChecked());
    EXPECT_EQ(hint(), "1");
    play("SI");
    EXPECT_EQ(hint(), "3");
    board.press(Qt::Key_F2);  // In the middle of a game.
    EXPECT_EQ(hint(), "1");
    board.choose("mnuMenuLessons");
    EXPECT_FALSE(board.get<QAction>("mnuMenuLessons").isChecked());
    EXPECT_EQ(hint(), "");
}

// Set before play(), so the warning that precedes the phrase window is checked as well. After
// Return there is no wait: OK must be disabled by the guess itself, not by a later tick.
TEST_F(Board, OkIsNeverLeftEnabledForAHintToSettleOn) {
    duringMessage = [this](QMessageBox&) { EXPECT_FALSE(board.enables("cmdOk")); };
    play("SOL");
    board.type("s");
    wait();
    board.press(Qt::Key_Return);
    EXPECT_FALSE(board.enables("cmdOk"));
}

// The hint jumps to 3 although no game has begun; focus and theme stay as they were.
TEST_F(Board, EnterInTheThemeBoxBeforeJugarMovesOnlyTheHint) {
    board.press(Qt::Key_F3);
    board.click("txtTheme");
    board.press(Qt::Key_Return);
    EXPECT_EQ(hint(), "3");
    EXPECT_EQ(board.focus(), "txtTheme");
    EXPECT_EQ(board.text("txtTheme"), "");
}

}  // namespace
