/*
 * Tests the window in which the secret phrase is typed or drawn, from its opening warning to the
 * moment OK hands the phrase to the board. The fixture opens it from the board, and the tests
 * press its on-screen keys and options. `chance` fixes what a draw picks and `beeps` counts the
 * sounds, so both can be checked exactly.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTextEdit>
#include <QWindow>

#include "tests/player.h"

namespace {

class Phrase : public PlayerTest {
protected:
    Phrase() {
        openBoard();
        board.click("cmdGame");
    }

    // Waits first, because the counter may lag behind the text until a tick.
    QString counter() {
        wait();
        return word.text("lblLettersLimit");
    }
};

// Leaves a drawn phrase, a check mark and typed letters behind, then demands a second opening
// identical to the first by pixels. Two messages are expected, one of them from the fixture's own
// opening.
TEST_F(Phrase, EveryOpeningWarnsFirstAndStartsAfresh) {
    const QImage fresh = word.window().grab().toImage();
    word.click("Option2");
    word.click("Check1");
    spell("A ");
    word.click("cmdOk");
    board.press(Qt::Key_F2);

    duringMessage = [this](QMessageBox&) { EXPECT_FALSE(word.isOpen()); };
    board.press(Qt::Key_Return);
    EXPECT_EQ(messages, QStringList(2, "information | Word Secret | QUE NADIE VEA SU FRASE O PALABRA | OK"));
    EXPECT_TRUE(word.window().grab().toImage() == fresh);
    EXPECT_EQ(word.focus(), "cmd1");
    EXPECT_EQ(word.window().geometry().center(), board.window().geometry().center());
}

TEST_F(Phrase, TheFocusGoesRoundAndSelectsNothing) {
    word.click("Option2");
    // Typing after a draw enables cmdSpace again, which puts it among the tab stops.
    spell("1");
    QString keys;
    for (const QChar key : QString{"1234567890QWERTYUIOPASDFGHJKLÑZXCVBNM"})
        keys += QString{"cmd%1 "}.arg(key);
    EXPECT_EQ(word.tabStops(),
              keys + "cmdBack cmdSpace txtWord Option1 Option2 Check1 cmdOther cmdOk cmdClean");

    // The arrow key moves the focus without selecting. The counter proves that nothing was drawn
    // or cleared: 21 characters of the drawn phrase and the typed 1 make 22.
    word.click("Option2");
    word.press(Qt::Key_Up);
    EXPECT_EQ(word.focus(), "Option1");
    EXPECT_TRUE(word.get<QAbstractButton>("Option2").isChecked());
    EXPECT_EQ(counter(), "CARACTERES: 22/36");
}

// The string leaves out the 1 to come to exactly 36 characters. The 1 and the space that follow
// are dropped without a beep.
TEST_F(Phrase, EveryKeyTypesItsCharacterUpToThirtySix) {
    const QString full = "234567890QWERTYUIOPASDFGHJKLÑZXCVBNM";
    for (const QChar key : full + '1') EXPECT_EQ(word.text(QString{"cmd"} + key), QString{key});
    spell(full + "1 ");
    EXPECT_EQ(word.text("txtWord"), full);
    EXPECT_EQ(counter(), "CARACTERES: 36/36");
    EXPECT_EQ(beeps, 0);
}

// The second phrase is also 36 long, 2 + 30 + 4, but its spaces allow line breaks that one
// unbroken word does not.
TEST_F(Phrase, TheWidestPhrasesAreSeenWhole) {
    for (const QString& phrase : {QString(36, 'W'), "A " + QString(30, 'W') + " WWW"}) {
        word.click("cmdClean");
        spell(phrase);
        const auto& box = word.get<QTextEdit>("txtWord");
        EXPECT_LE(box.document()->size().height(), box.viewport()->height());
        EXPECT_LE(box.document()->idealWidth(), box.viewport()->width());
    }
}

// The leading space is dropped and four characters remain. The fourth press empties the box and
// already beeps, as does the fifth on the empty box; cmdClean empties it silently.
TEST_F(Phrase, AnEmptyBoxTakesNoSpaceAndBackspaceBeepsAtIt) {
    spell(" Ñ  B");
    EXPECT_EQ(word.text("txtWord"), "Ñ  B");
    for (const int expectedBeeps : {0, 0, 0, 1, 2}) {
        word.click("cmdBack");
        EXPECT_EQ(beeps, expectedBeeps);
        EXPECT_EQ(word.enables("cmdSpace"), expectedBeeps == 0);
    }
    spell("AB");
    word.click("cmdClean");
    spell(" ");
    EXPECT_EQ(counter(), "CARACTERES: 0/36");
    EXPECT_EQ(beeps, 2);
}

TEST_F(Phrase, TheBoxItselfTakesNothing) {
    spell("SOL");
    word.click("txtWord");
    word.type("x");
    word.paste("LUNA");
    word.press(Qt::Key_Delete);
    word.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(word.text("txtWord"), "SOL");
}

// Spaces are handed over untouched, even the double and the trailing one, but only E, L, Ñ and U
// count as letters.
TEST_F(Phrase, OkRefusesAnEmptyPhraseAndHandsAnyOtherToTheBoard) {
    word.click("cmdOk");
    EXPECT_EQ(messages.last(), "critical | INVALIDO | Escriba una frase o palabra para jugar. | OK");
    spell("EL  ÑU ");
    word.click("cmdOk");
    EXPECT_FALSE(word.isOpen());
    EXPECT_EQ(program.game.secretWord, U"EL  ÑU ");
    EXPECT_EQ(program.game.wordLetters, 4);
    EXPECT_TRUE(board.window().isActiveWindow());
    EXPECT_EQ(board.focus(), "txtTheme");
}

TEST_F(Phrase, ADrawReplacesThePhraseAndItsThemeReachesTheBoardAtOnce) {
    spell("SOL");
    word.click("Option1");  // Already selected, so nothing is lost.
    EXPECT_EQ(word.text("txtWord"), "SOL");
    word.click("cmdClean");

    chance = 0.5F;
    word.click("Option2");
    EXPECT_EQ(counter(), "CARACTERES: 14/36");
    EXPECT_EQ(board.text("txtTheme"), "CLIMAS");
    EXPECT_FALSE(word.enables("cmdSpace"));

    // Clicking the option already selected draws nothing, so the phrase is still the one from 0.5.
    // Only cmdOther uses the new chance, and ES is then added to what it drew.
    chance = 0.99F;
    word.click("Option2");
    word.click("Check1");
    EXPECT_EQ(word.text("txtWord"), "FRIO CON NIEVE");
    word.click("cmdOther");
    spell("ES");
    EXPECT_EQ(word.text("txtWord"), "BARCO Y AVIONES");
}

TEST_F(Phrase, PersonalKeepsTheThemeAndTheCheckMark) {
    word.click("Option2");
    word.click("Option1");
    EXPECT_EQ(word.colour("txtWord"), 0x00FFFFFF);
    EXPECT_EQ(word.text("txtWord"), "");
    EXPECT_FALSE(word.enables("Check1") || word.enables("cmdOther") || word.enables("cmdSpace"));
    EXPECT_EQ(program.game.wordTheme, U"COMIDA");

    // The phrase is readable after the second draw without another click on Check1, so its mark
    // survived the change to Option1.
    for (const char* name : {"Option2", "Check1", "Option1", "Option2"}) word.click(name);
    EXPECT_EQ(word.text("txtWord"), "HAMBURGUESA CON PAPAS");
}

TEST_F(Phrase, AHiddenPhraseCannotBeSelectedOrCopiedButIsPlayed) {
    // The clipboard is emptied first, so an earlier copy cannot pass for a new one.
    const auto copied = [this] {
        QApplication::clipboard()->clear();
        word.click("txtWord");
        word.press(Qt::Key_A, Qt::ControlModifier);
        word.press(Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    };
    word.click("Option2");
    EXPECT_EQ(word.colour("txtWord"), 0x00000000);
    EXPECT_EQ(copied(), "");
    word.click("Check1");
    EXPECT_EQ(copied(), "HAMBURGUESA CON PAPAS");
    word.click("Check1");
    // Keys still add to a phrase that is hidden. The box reports no text, and the X shows up only
    // in what OK hands over.
    spell("X");
    EXPECT_EQ(copied(), "");
    EXPECT_EQ(word.text("txtWord"), "");

    word.click("cmdOk");
    EXPECT_EQ(program.game.secretWord, U"HAMBURGUESA CON PAPASX");
}

// A request to close is ignored, and a click on the board behind leaves this window active.
TEST_F(Phrase, TheWindowCannotBeClosedOrBuried) {
    word.requestClose();
    ASSERT_TRUE(word.isOpen());
    EXPECT_EQ(word.window().windowHandle()->transientParent(), board.window().windowHandle());
    board.click("txtTheme");
    EXPECT_EQ(QApplication::activeWindow(), &word.window());
}

// Without a caption, the accessible name is what a screen reader has to announce.
TEST_F(Phrase, KeysWithoutACaptionHaveASpokenName) {
    for (const char* name : {"cmdBack", "cmdOther", "cmdSpace"}) {
        EXPECT_EQ(word.text(name), "");
        EXPECT_NE(word.get(name).accessibleName(), "");
    }
}

}  // namespace
