/*
 * Drives the program's windows with synthetic input and reads back what they display. A View keeps
 * only an object name and looks its window up anew on every call, so one View serves a window
 * through repeated opening and closing. Input passes through activated(), which first brings the
 * window forward and lets pending events run. Player moves the program's clock by hand, and its
 * application-wide event filter spots each message box as it is shown, so that read() can log and
 * dismiss it.
 */
#include "tests/player.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// Qt's key codes for plain letters equal the capital's code point, so 'a' is sent as Key_A while
// the text stays "a".
void typeInto(QWindow* window, QChar character) {
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, window, key, QString{character}, {});
}

QWidget* View::find() const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A closed window can stay in the top-level list until it is destroyed, so the name alone
        // does not prove it open.
        if (widget->objectName() == name_ && widget->isVisible()) return widget;
    }
    return nullptr;
}

QWidget& View::window() const {
    QWidget* widget = find();
    if (widget == nullptr) throw std::runtime_error{name_.toStdString() + " is not open"};
    return *widget;
}

QWindow* View::activated() const {
    window().activateWindow();
    QApplication::processEvents();
    // Looked up again because the events just processed may have closed the window, in which case
    // this throws.
    return window().windowHandle();
}

void View::click(const QString& name) const {
    const QWidget& control = get(name);
    QTest::mouseClick(activated(), Qt::LeftButton, {}, control.mapTo(&window(), control.rect().center()));
}

void View::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(activated(), key, modifiers);
}

void View::repeatHeldKey(Qt::Key key) const {
    QTest::simulateEvent(activated(), /*press=*/true, key, {}, {}, /*repeat=*/true);
}

void View::type(const QString& text) const {
    for (const QChar character : text) typeInto(activated(), character);
}

void View::paste(const QString& text) const {
    QApplication::clipboard()->setText(text);
    // Selecting everything first makes the paste replace the old content; the target must already
    // have the focus.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
}

void View::choose(const QString& entry) const {
    auto& action = get<QAction>(entry);
    auto& menu = dynamic_cast<QMenu&>(*action.parent());
    const QRect title = window().findChild<QMenuBar*>()->actionGeometry(menu.menuAction());
    // The title's position in the bar is used as a position in the window, which needs the bar at
    // the window's top left corner.
    QTest::mouseClick(activated(), Qt::LeftButton, {}, title.center());
    // A window that refuses input opens no menu, and the choice then ends here without an error.
    if (!menu.isVisible()) return;
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, menu.actionGeometry(&action).center());
}

void View::requestClose() const {
    window().windowHandle()->close();
}

QString View::text(const QString& name) const {
    const QWidget& control = get(name);
    return control.property(control.inherits("QTextEdit") ? "plainText" : "text").toString();
}

QString View::focus() const {
    const QWidget* focused = window().focusWidget();
    return focused != nullptr ? focused->objectName() : QString{};
}

QString View::tabStops() const {
    QStringList stops;
    // Stops at the first name seen twice, so a focus that never moves yields a single name.
    while (!stops.contains(focus())) {
        stops << focus();
        press(Qt::Key_Tab);
    }
    return stops.join(' ');
}

QRect View::place(const QString& name) const {
    return {get(name).mapTo(&get("client"), QPoint{}), get(name).size()};
}

unsigned View::colour(const QString& name) const {
    const QRect box = place(name);
    const QColor pixel = get("client").grab().toImage().pixelColor(box.left() + 5, box.center().y() + 1);
    return static_cast<unsigned>(pixel.blue() << 16 | pixel.green() << 8 | pixel.red());
}

bool View::paints(const QString& name) const {
    // Without this, the show() below would reveal a control that had been hidden.
    if (!shows(name)) return false;
    const QImage with = window().grab().toImage();
    get(name).hide();
    const QImage without = window().grab().toImage();
    get(name).show();
    return with != without;
}

Player::Player() {
    qApp->installEventFilter(this);
}

void Player::wait(int milliseconds) {
    // One tick per 10 ms begun: 100 gives 10 ticks, 15 gives 2.
    for (int passed = 0; passed < milliseconds; passed += 10) program.desktop.tick();
    QApplication::processEvents();
}

void Player::openBoard(int playerCount) {
    program.game.playerCount = playerCount;
    program.game.currentPlayer = 1;
    program.frmPatibul.show();
}

void Player::spell(const QString& phrase) const {
    for (const QChar character : phrase)
        word.click(character == ' ' ? "cmdSpace" : QString{"cmd"} + character);
}

void Player::play(const QString& phrase) {
    board.click("cmdGame");
    spell(phrase);
    word.click("cmdOk");
    wait();
    board.press(Qt::Key_Return);
}

void Player::guess(const QString& characters) {
    for (const QChar character : characters) {
        board.type(character);
        board.press(Qt::Key_Return);
    }
    wait();
}

// A visible letter wins over its underline. Gaps inside the row stay and only trailing blanks are
// cut: SOL with S guessed gives "S__".
QString Player::slotRow() const {
    QString row;
    for (int slot = 1; slot <= 36; ++slot) {
        const QString number = QString::number(slot);
        if (board.shows("lblLetter" + number)) {
            row += board.text("lblLetter" + number);
        } else {
            row += board.shows("lnLetter" + number) ? '_' : ' ';
        }
    }
    while (row.endsWith(' ')) row.chop(1);
    return row;
}

QString Player::strikes() const {
    QString row;
    for (int box = 1; box <= 8; ++box) row += board.text("lblStrike" + QString::number(box));
    return row;
}

QString Player::shown(const QString& prefix, int count) const {
    QString numbers;
    for (int number = 1; number <= count; ++number) {
        if (board.shows(prefix + QString::number(number))) numbers += QString::number(number);
    }
    return numbers;
}

bool Player::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        // Deferred to the event loop because the box is still being shown here. With the box as
        // context, the call is dropped if the box is destroyed first.
        QTimer::singleShot(0, box, [this, box] { read(*box); });
    }
    return false;
}

void Player::read(QMessageBox& box) {
    const char* icon = box.icon() == QMessageBox::Information ? "information"
                       : box.icon() == QMessageBox::Critical  ? "critical"
                                                              : "other";
    QStringList parts{icon, box.windowTitle(), box.text()};
    for (const QAbstractButton* button : box.buttons()) parts << button->text();
    messages << parts.join(" | ");

    if (duringMessage) duringMessage(box);
    // The hook may have closed the box already. Otherwise the box must have an OK button to click.
    if (box.isVisible()) box.button(QMessageBox::Ok)->click();
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.left() << ", " << rect.top() << ", " << rect.width() << " x " << rect.height();
}
