// The tests play the real windows on Qt's offscreen platform, with the clicks and keys that a player has.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "app/program.h"

void typeInto(QWindow* window, QChar character);

/// One of the game's windows as the player meets it. Controls are called by their names.
class View {
public:
    explicit View(const char* name) : name_{name} {}

    [[nodiscard]] bool isOpen() const { return find() != nullptr; }
    [[nodiscard]] QWidget& window() const;

    template <class Object = QWidget>
    [[nodiscard]] Object& get(const QString& name) const {
        auto* object = window().findChild<Object*>(name);
        if (object == nullptr) throw std::runtime_error{"there is no " + name.toStdString()};
        return *object;
    }

    /// Clicks whatever lies in front at the middle of the control.
    void click(const QString& name) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void repeatHeldKey(Qt::Key key) const;
    void type(const QString& text) const;
    void paste(const QString& text) const;
    /// Opens the menu that holds the entry, and clicks it.
    void choose(const QString& entry) const;
    void requestClose() const;

    [[nodiscard]] QString text(const QString& name) const;
    [[nodiscard]] bool shows(const QString& name) const { return get(name).isVisible(); }
    [[nodiscard]] bool enables(const QString& name) const { return get(name).isEnabled(); }
    [[nodiscard]] QString focus() const;
    /// The names that Tab passes, once around from the focus, with spaces between them.
    [[nodiscard]] QString tabStops() const;
    /// In pixels, inside the client area.
    [[nodiscard]] QRect place(const QString& name) const;
    /// The colour on screen, as 0x00BBGGRR, near the left end of the control.
    [[nodiscard]] unsigned colour(const QString& name) const;
    /// Whether the control leaves a mark on screen: the window would look different without it.
    [[nodiscard]] bool paints(const QString& name) const;

private:
    [[nodiscard]] QWidget* find() const;
    [[nodiscard]] QWindow* activated() const;

    QString name_;
};

/// Someone in front of a fresh run of the program, who reads every message and closes it.
class Player : private QObject {
public:
    Player();

    /// Advances the program's clock. No timer ticks otherwise.
    void wait(int milliseconds = 10);

    void openBoard(int playerCount = 1);
    /// Clicks the keys of the phrase window.
    void spell(const QString& phrase) const;
    /// From "JUGAR" to the focus in the letter box.
    void play(const QString& phrase);
    void guess(const QString& characters);

    /// The slots as they look: a guessed character, "_" for an underline alone, " " for nothing.
    [[nodiscard]] QString slotRow() const;
    [[nodiscard]] QString strikes() const;
    /// The numbers, from 1 to `count`, of the board's visible controls that are named `prefix` and a number.
    [[nodiscard]] QString shown(const QString& prefix, int count) const;

    float chance = 0;
    int beeps = 0;
    app::Program program{{.chance = [this] { return chance; }, .beep = [this] { ++beeps; }}};

    const View splash{"frmInicio"};
    const View players{"frmMenu"};
    const View board{"frmPatibul"};
    const View word{"frmWord"};
    const View help{"frmAyuda"};
    const View about{"frmAcerca"};

    QStringList messages;  ///< Each as "icon | title | text | buttons".
    std::function<void(QMessageBox&)> duringMessage;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void read(QMessageBox& box);
};

class PlayerTest : public testing::Test, public Player {};

// So that failures are readable.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
