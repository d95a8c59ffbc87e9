/*
 * Checks the windows around the game: the splash, the choice of how many play, and the help and
 * about windows. Each test has a fresh program, and the two fixture classes defined here open
 * their windows in the constructor. The program's clock moves only inside wait(), so a test can
 * say to the 10 ms when something happens, and must wait before it reads what the program does on
 * a tick.
 */
#include <QAbstractButton>
#include <QScrollBar>
#include <QTextEdit>

#include "tests/player.h"

namespace {

using Splash = PlayerTest;

TEST_F(Splash, PlaysSevenPicturesFiveTimesAndHandsOver) {
    program.frmInicio.show();
    const auto picture = [this] { return splash.get("imgLoad").grab().toImage(); };
    QList<QImage> seen{picture()};  // Empty before the first tick.
    for (int tick = 1; tick <= 34; ++tick) {
        wait(100);
        if (!seen.contains(picture())) seen << picture();
        // Index 0 is the empty picture, so tick 1 gives 1, tick 7 gives 7 and tick 8 gives 1
        // again. The seven must differ in their pixels, as seen holds each distinct image once.
        EXPECT_EQ(seen.indexOf(picture()), (tick - 1) % 7 + 1);
    }
    // 3400 ms have passed. This reaches 3490, one tick short of the handover at 3500, which is 5
    // times 7 steps of 100 ms.
    wait(90);
    EXPECT_FALSE(players.isOpen());
    wait(10);
    EXPECT_TRUE(players.isOpen());
    EXPECT_FALSE(splash.isOpen());
}

TEST_F(Splash, ClosedEarlyItOpensNothing) {
    program.frmInicio.show();
    wait(3490);
    splash.requestClose();
    // Runs past 3500 ms, when the next window would have opened.
    wait(100);
    EXPECT_FALSE(program.desktop.hasWindows());
}

class Players : public PlayerTest {
protected:
    Players() { program.frmMenu.show(); }

    // Joins the captions of all checked buttons, so a match with one caption also proves that no
    // other is checked.
    QString selected() {
        QString captions;
        for (const auto* option : players.window().findChildren<QAbstractButton*>()) {
            if (option->isChecked()) captions += option->text();
        }
        return captions;
    }

    // Option4 must come first because it uncovers the box; the click on the box gives paste() its
    // focus.
    void enterCount(const QString& text) {
        players.click("Option4");
        players.click("txtCant");
        players.paste(text);
        wait();
    }
};

TEST_F(Players, EachOptionIsATabStopAndTheFocusSelectsNone) {
    EXPECT_EQ(players.tabStops(), "Option2 Option3 cmdOk Option4 Option1");
    EXPECT_EQ(selected(), "LIBRE");
    wait();
    players.click("cmdOk");
    wait();
    EXPECT_FALSE(players.isOpen());
    EXPECT_EQ(board.text("lblPlayer"), "LIBRE");
}

TEST_F(Players, FourOrMoreUncoversABoxThatKeepsItsText) {
    players.click("Option4");
    EXPECT_EQ(players.place("Option4"), QRect(272, 200, 33, 31));
    EXPECT_EQ(players.text("txtCant"), "4");
    EXPECT_EQ(players.tabStops(), "Option4 txtCant Option1 Option2 Option3 cmdOk");
    enterCount("99");

    players.click("Option3");
    wait();
    // The right edge stays put: 24 + 281 and 272 + 33 are both 305.
    EXPECT_EQ(players.place("Option4"), QRect(24, 200, 281, 31));
    EXPECT_FALSE(players.shows("txtCant"));
    EXPECT_TRUE(players.enables("cmdOk"));
    EXPECT_EQ(program.game.playerCount, 3);
    players.click("Option4");
    EXPECT_EQ(players.text("txtCant"), "99");
}

TEST_F(Players, OnlyTwoToTenMayContinue) {
    // The order matters: the last two texts are out of range and leave the count as it was, so the
    // 10 they expect comes from the case before them.
    const std::vector<std::tuple<QString, int, bool>> cases{
        {"1", 1, false},   {"2", 2, true},   {"11", 11, false},    {"-3", -3, false},
        {"dos", 0, false}, {"10", 10, true}, {"65540", 10, false}, {QString(400, '9'), 10, false}};
    for (const auto& [text, count, mayContinue] : cases) {
        enterCount(text);
        EXPECT_EQ(program.game.playerCount, count) << text.toStdString();
        EXPECT_EQ(players.enables("cmdOk"), mayContinue) << text.toStdString();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Players, ChoosingAgainPreselectsTheCountAndRestartsTheTurn) {
    const std::vector<std::array<QString, 3>> cases{
        {"8", "4+", "8"}, {"4", "4+", "4"}, {"3", "3", "4"}, {"2", "2", "4"}};
    for (const auto& [typed, option, countBox] : cases) {
        // Every count goes in through the box, yet 3 and 2 come back as their own options, with
        // the box at its initial 4 again.
        enterCount(typed);
        players.click("cmdOk");
        wait();
        EXPECT_EQ(board.text("lblPlayer"), "JGR 1");
        play("SOL");
        guess("s");

        board.choose("mnuMenuBack");
        EXPECT_FALSE(board.isOpen());
        EXPECT_EQ(selected(), option);
        EXPECT_EQ(players.text("txtCant"), countBox);
        EXPECT_EQ(players.shows("txtCant"), option == "4+");
    }
}

class Information : public PlayerTest {
protected:
    Information() {
        openBoard();
        // Moved away first, so that centring on the board can be told from centring on the screen.
        board.window().move(40, 60);
        board.press(Qt::Key_F1);
        board.choose("mnuHelpAbout");
    }

    QScrollBar& scrollBar() { return *help.get<QTextEdit>("Text1").verticalScrollBar(); }
};

TEST_F(Information, OpensOnceOverTheBoardAndComesBackAsItWasLeft) {
    EXPECT_EQ(help.window().geometry().center(), board.window().geometry().center());
    EXPECT_EQ(about.window().geometry().center(), board.window().geometry().center());
    EXPECT_EQ(about.window().minimumSize(), about.window().maximumSize());
    EXPECT_EQ(help.text("Text1").count('\n'), 5);

    scrollBar().setValue(20);
    help.window().showMinimized();
    board.press(Qt::Key_F2);
    // The minimised window is brought back, not made anew, so its scroll position survives; after
    // a close, F1 starts at the top.
    board.press(Qt::Key_F1);
    EXPECT_FALSE(help.window().isMinimized());
    EXPECT_TRUE(help.window().isActiveWindow());
    EXPECT_EQ(scrollBar().value(), 20);

    help.requestClose();
    EXPECT_FALSE(help.isOpen());
    board.press(Qt::Key_F1);
    EXPECT_EQ(scrollBar().value(), 0);
}

TEST_F(Information, StaysUsableWhileAPhraseIsSet) {
    board.click("cmdGame");
    help.press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(scrollBar().value(), 0);
    about.requestClose();
    EXPECT_FALSE(about.isOpen());
}

TEST_F(Information, OutlivesTheBoardAndKeepsTheProgramAlive) {
    board.choose("mnuMenuBack");
    // The program must still have a window before each close and none after the last.
    for (const View* view : {&players, &help, &about}) {
        wait();
        EXPECT_TRUE(program.desktop.hasWindows());
        view->requestClose();
    }
    EXPECT_FALSE(program.desktop.hasWindows());
}

TEST_F(Information, EndsWithSalir) {
    board.choose("mnuMenuExit");
    EXPECT_FALSE(program.desktop.hasWindows());
    EXPECT_FALSE(board.isOpen() || help.isOpen() || about.isOpen());
}

}  // namespace
