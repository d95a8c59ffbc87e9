// What ui/ promises of every window, shown on the game's own.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "tests/player.h"
#include "ui/qt.h"

namespace {

using Window = PlayerTest;

// Runs the action inside a nested event loop. The timer can fire only once exec() has started, and
// exec() returns after quit(), so the captured references stay valid.
void inEventLoop(const std::function<void()>& action) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        loop.quit();
    });
    loop.exec();
}

TEST_F(Window, IsCentredAtEachLoadButNotAtEachShow) {
    openBoard();
    board.window().setGeometry(10, 30, 900, 600);
    EXPECT_EQ(board.place("cmdGame"), QRect(576, 344, 201, 28));
    play("A");
    EXPECT_EQ(board.window().geometry(), QRect(10, 30, 900, 600));

    // Loads the board again, which restores both its position and its size.
    board.press(Qt::Key_F2);
    EXPECT_EQ(board.window().geometry().center(), board.window().screen()->geometry().center());
    EXPECT_EQ(board.get("client").size(), QSize(802, 408));
}

TEST_F(Window, OpensOnTheScreenEvenIfItsOwnerHangsOffIt) {
    openBoard();
    const QRect screen = board.window().screen()->geometry();
    // A window merely centred on a board that hangs this far off would itself reach past the edge
    // of the screen.
    board.window().move(-200, 0);
    board.press(Qt::Key_F1);
    EXPECT_TRUE(screen.contains(help.window().frameGeometry()));
    board.window().move(1100, 700);
    board.press(Qt::Key_Return);
    EXPECT_TRUE(screen.contains(word.window().frameGeometry()));
}

TEST_F(Window, WhileDisabledKeepsItsLooksAndFocusAndTakesNothing) {
    openBoard();
    board.click("cmdGame");
    for (const char* name : {"cmdConfirm", "txtLetter", "cmdNewGame"}) board.click(name);
    board.type("x");
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3})
        board.press(key);
    // The menu does not open while the board is disabled, so choose() returns quietly.
    board.choose("mnuMenuExit");
    board.requestClose();
    // Triggering the action sends no mouse or key event, so holding back input events alone would
    // not stop it.
    board.get<QAction>("mnuMenuNew").trigger();  // As a screen reader does.

    ASSERT_TRUE(board.isOpen());
    EXPECT_EQ(board.text("lblGame"), "JUGANDO");
    EXPECT_EQ(board.focus(), "txtTheme");
    EXPECT_EQ(board.text("txtTheme"), "");
    // The control still reports itself enabled, so it is not drawn greyed although its input is
    // withheld.
    EXPECT_TRUE(board.enables("cmdConfirm"));
    EXPECT_FALSE(help.isOpen() || program.game.showSteps);
}

TEST_F(Window, CannotBeUnloadedFromUnderItsMessage) {
    openBoard();
    play("SOL");
    duringMessage = [this](QMessageBox& box) {
        board.requestClose();
        box.close();
        board.choose("mnuMenuExit");  // The box is gone, but the handler that opened it has not resumed.
    };
    guess("ss");
    // This also proves that the board survived, as slotRow() throws once its window is gone.
    EXPECT_EQ(slotRow(), "S__");
}

TEST_F(Window, OnceUnloadedIgnoresLateClicksAndIsThenDestroyed) {
    openBoard();
    board.click("cmdGame");
    spell("A");
    const QPointer<QWidget> ok = &word.get("cmdOk");
    word.click("cmdOk");
    // Sent straight to the widget, since a View no longer finds the window once it is closed.
    QTest::mouseClick(ok, Qt::LeftButton);  // The second half of a double click.
    wait();
    EXPECT_TRUE(ok.isNull());
    EXPECT_EQ(slotRow(), "_");
}

// The window closes in the inner loop and must live until that loop ends, because code further
// down the stack may still use the widget. A wait() in the inner loop leaves it in place, and one
// in the outer loop destroys it.
TEST_F(Window, OutlastsALoopThatQtRunsInsideIt) {
    program.frmAyuda.show();
    const QPointer<QWidget> text = &help.get("Text1");
    inEventLoop([&] {
        inEventLoop([&] {  // Such as the one in which selected text is dragged.
            help.requestClose();
            wait();
        });
        EXPECT_FALSE(text.isNull());
        wait();
        EXPECT_TRUE(text.isNull());
    });
}

TEST_F(Window, AScreenReaderCanSelectAnOption) {
    program.frmMenu.show();
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(&players.get("Option4"));
    // Selects through the accessibility interface, with no mouse or key event. The count of 4
    // matches the box's initial text.
    option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    wait();
    EXPECT_TRUE(players.shows("txtCant"));
    EXPECT_EQ(program.game.playerCount, 4);
}

TEST_F(Window, PollingRepaintsNothing) {
    openBoard(2);
    board.press(Qt::Key_F3);
    board.click("cmdGame");
    word.click("Option2");
    word.click("cmdOk");
    board.press(Qt::Key_Return);
    // The eight digits fill the eight strikes, which loses the game.
    guess("a12345678");  // Ended, so there is no caret.
    wait(200);

    int repaints = 0;
    for (QWidget* widget : board.window().findChildren<QWidget*>()) {
        ui::filterEvents(*widget, [&repaints](const QEvent& event) {
            if (event.type() == QEvent::Paint) ++repaints;
            return false;
        });
    }
    wait(1000);
    EXPECT_EQ(repaints, 0);
    // Shows that the filters do count, so the zero above means something.
    board.press(Qt::Key_F3);
    wait(100);
    EXPECT_GT(repaints, 0);
    // The filters refer to the local counter, so the board must stop painting before the counter
    // goes out of scope.
    board.requestClose();
}

TEST(DarkDesktop, TextStaysBlack) {
    QApplication::setPalette(QPalette{Qt::darkGray, Qt::black});
    // Built here and not by a fixture, whose Player would exist before the palette is set.
    Player player;
    player.openBoard();
    for (const QWidget* widget : player.board.window().findChildren<QWidget*>()) {
        for (const auto role : {QPalette::Text, QPalette::ButtonText}) {
            EXPECT_EQ(widget->palette().color(QPalette::Active, role), Qt::black);
        }
        EXPECT_GT(widget->palette().window().color().lightness(), 200);
    }
}

}  // namespace
