// A seeded storm of clicks, keys, ticks and close requests over every window, menu and message.
// STORM_EVENTS and STORM_SEED in the environment make it longer or different.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <iostream>
#include <random>

#include "tests/player.h"

namespace {

struct Weather {
    std::mt19937 generator;
    int eventsLeft = 0;
    int runs = 0;
    int wins = 0;
    int losses = 0;
};

/// One run of the program, from the splash until the storm has closed its last window.
class Storm : public Player {
public:
    explicit Storm(Weather& weather) : weather_{weather} {
        duringMessage = [this](QMessageBox& box) {
            inMessage_ = true;
            while (box.isVisible() && goesOn()) step();
            if (goesOn()) step();  // One that was queued behind the click that closed the box.
            inMessage_ = false;
        };
    }

    void run() {
        ++weather_.runs;
        program.frmInicio.show();
        while (goesOn()) step();
    }

private:
    bool goesOn() {
        return weather_.eventsLeft > 0 && program.desktop.hasWindows() && !testing::Test::HasFailure();
    }

    int below(qsizetype limit) {
        return static_cast<int>(weather_.generator() % static_cast<unsigned>(limit));
    }

    template <class List>
    auto anyOf(const List& list) {
        return *std::next(list.begin(), below(std::ssize(list)));
    }

    /// Any window may be hit, but mostly the one that a player would be looking at.
    QWidget& anyWindow() {
        if (QWidget* menu = QApplication::activePopupWidget()) return *menu;
        QWidgetList windows;
        for (const View* view : {&splash, &help, &about, &players, &board, &word}) {
            if (view->isOpen()) windows << &view->window();
        }
        if (QWidget* message = QApplication::activeModalWidget()) windows << message;
        return below(4) == 0 ? *anyOf(windows) : *windows.last();
    }

    void clickIn(QWidget& window) {
        QWidgetList targets = window.findChildren<QWidget*>();
        targets.removeIf([](const QWidget* widget) {
            return !widget->isVisible() ||
                   !(widget->inherits("QAbstractButton") || widget->inherits("QLineEdit"));
        });
        QPoint point{below(window.width()), below(window.height())};
        if (!targets.empty() && below(5) != 0) {
            const QWidget* target = anyOf(targets);
            // Leans towards what moves a game on, or few would ever be played to their end.
            const bool playing = window.objectName() == "frmPatibul" && status_ == "JUGANDO";
            if (playing && below(6) != 0) target = &board.get("txtLetter");
            if (window.objectName() == "frmWord" && below(12) == 0) target = &word.get("cmdOk");
            point = target->mapTo(&window, target->rect().center());
        }
        if (below(20) == 0) {
            rightClick(window, point);
        } else {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
        }
    }

    /// The menu of a scroll bar does not let the click return until somebody has closed it.
    static void rightClick(QWidget& window, QPoint point) {
        const ::QObject duringClick;
        QTimer::singleShot(0, &duringClick, [level = QThread::currentThread()->loopLevel()] {
            QWidget* menu = QApplication::activePopupWidget();
            if (menu != nullptr && QThread::currentThread()->loopLevel() > level) menu->close();
        });
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, point);
    }

    void step() {
        --weather_.eventsLeft;
        QWidget& window = anyWindow();
        QWindow* handle = window.windowHandle();
        if (window.windowType() != Qt::Popup) window.activateWindow();
        QApplication::processEvents();

        const int roll = below(1000);
        if (roll < 250) {
            clickIn(window);
        } else if (roll < 510) {
            // Now and then from the phrase, so that games are won as well as lost.
            const QString phrase = QString::fromStdU32String(program.game.secretWord);
            const QString anything = "abcdefghijklmnñopqrstuvwxyzAEIOSÑ0123456789 .-é";
            typeInto(handle, anyOf(phrase.isEmpty() || below(10) != 0 ? anything : phrase));
        } else if (roll < 740) {
            QTest::keyClick(handle, Qt::Key_Return);
        } else if (roll < 850) {
            QTest::keyClick(handle,
                            anyOf(std::array{Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Space,
                                             Qt::Key_Escape, Qt::Key_Down, Qt::Key_Left, Qt::Key_Delete}));
        } else if (roll < 865) {
            QTest::keyClick(handle, anyOf(std::array{Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_Z}),
                            Qt::ControlModifier);
        } else if (roll < 875) {
            QTest::keyClick(handle, anyOf(std::array{Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_Alt}));
        } else if (roll < 879) {
            handle->close();
        } else {
            wait(splash.isOpen() ? 1000 : anyOf(std::array{10, 10, 10, 100}));
        }
        check();
    }

    void check() {
        if (!board.isOpen()) {
            EXPECT_FALSE(word.isOpen());
            status_.clear();
            return;
        }
        checkGuesses();
        EXPECT_GE(program.game.currentPlayer, 1);
        EXPECT_LE(program.game.currentPlayer, std::max(program.game.playerCount, 1));
        EXPECT_LE(program.game.playerCount, 10);
        checkDisabledOnlyForAPhrase();
    }

    /// Works the whole game out again from the phrase and the list of guesses.
    void checkGuesses() {
        const QString phrase = QString::fromStdU32String(program.game.secretWord);
        const QString guesses = board.text("txtAlfa");
        QString revealed = phrase;
        revealed.removeIf([&](QChar character) { return !guesses.contains(character); });
        QString misses = guesses;
        misses.removeIf([&](QChar character) { return phrase.contains(character); });

        EXPECT_EQ(slotRow().remove('_').remove(' '), revealed);
        EXPECT_EQ(strikes(), misses);
        const QString status = board.text("lblGame");
        EXPECT_EQ(status == "¡MUERTO!", misses.size() == 8);
        EXPECT_EQ(status == "¡SALVADO!", !phrase.isEmpty() && revealed == QString{phrase}.remove(' '));

        if (std::exchange(status_, status) == status) return;
        if (status == "¡SALVADO!") ++weather_.wins;
        if (status == "¡MUERTO!") ++weather_.losses;
    }

    /// Asks the board the way a player would: does F3 do anything?
    void checkDisabledOnlyForAPhrase() {
        if (inMessage_ || QApplication::activePopupWidget() != nullptr) return;
        const bool before = program.game.showSteps;
        board.press(Qt::Key_F3);
        EXPECT_EQ(program.game.showSteps == before, word.isOpen());
    }

    Weather& weather_;
    QString status_;
    bool inMessage_ = false;
};

int setting(const char* name, int usual) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

TEST(Storm, NothingBreaksWhatMustAlwaysHold) {
    const int events = setting("STORM_EVENTS", 10'000);
    Weather weather{std::mt19937{static_cast<unsigned>(setting("STORM_SEED", 1))}, events};
    while (weather.eventsLeft > 0 && !HasFailure()) Storm{weather}.run();

    std::cout << events - weather.eventsLeft << " events, " << weather.runs << " runs, " << weather.wins
              << " games won, " << weather.losses << " lost\n";
    EXPECT_GT(weather.wins + weather.losses, 0) << "the storm never got as far as the end of a game";
}

}  // namespace
