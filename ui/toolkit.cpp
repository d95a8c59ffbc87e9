#include "ui/toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "ui/qt.h"
#include "ui/style.h"

namespace ui {
namespace {

/// Qt reports a missing display as a fatal message, and aborts if the handler returns.
void exitIfFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type != QtFatalMsg) return;
    std::fputs("patibul: no se puede abrir la pantalla; el juego necesita un escritorio.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

bool hasWaylandSocket() {
    const QDir folder{qEnvironmentVariable("XDG_RUNTIME_DIR")};
    return folder.exists(qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0"));
}

/// Native Wayland lets a program neither centre nor restore its windows, so it is the second choice.
/// It is not tried in vain, because libwayland would add a complaint of its own to ours.
void preferX11() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    qputenv("QT_QPA_PLATFORM", hasWaylandSocket() ? "xcb;wayland" : "xcb");
}

std::unique_ptr<QApplication> connectToDisplay() {
    // Qt would take options from the real command line, and it keeps pointing at the one it is given.
    static std::array name = std::to_array("patibul");
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int count = 1;

    const QtMessageHandler usual = qInstallMessageHandler(exitIfFatal);
    preferX11();
    auto application = std::make_unique<QApplication>(count, arguments.data());
    qInstallMessageHandler(usual);
    return application;
}

bool pressesButtons(int key) {
    const bool onButton = qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
    return key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && onButton);
}

/// Spots the repeats of a held Enter or Space. These keys move the focus in this game, so their repeats
/// would press whatever took it: "NUEVO JUEGO" after the last guess, or the "OK" of an unread message.
class HeldKey {
public:
    bool operator()(const QEvent& event) {
        if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) return false;
        const auto& key = static_cast<const QKeyEvent&>(event);
        const Stroke stroke{key.key(), key.timestamp()};
        if (event.type() == QEvent::KeyRelease) {
            lastRelease_ = stroke;
            return false;
        }
        // X11 repeats a key as a release and a press at one instant, and Qt fails to flag a few of those.
        return pressesButtons(key.key()) && (key.isAutoRepeat() || (onX11_ && stroke == lastRelease_));
    }

private:
    using Stroke = std::pair<int, quint64>;

    bool onX11_ = QGuiApplication::platformName() == "xcb";
    Stroke lastRelease_;
};

/// The context menus of the text boxes are Qt's own. They stay English if its translations are missing.
void speakSpanish(QApplication& application) {
    auto* translator = new QTranslator{&application};
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace

Toolkit::Toolkit() : application_{connectToDisplay()} {
    // Qt's remarks on the desktop mean nothing to a player. QT_LOGGING_RULES brings them back.
    QLoggingCategory::setFilterRules("*.info=false\n*.warning=false");
    // Qt counts windows differently from us: the Desktop decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName("patibul");
    QApplication::setStyle(newStyle());
    filterEvents(*application_, HeldKey{});
    speakSpanish(*application_);
}

Toolkit::~Toolkit() = default;

void beep() {
    QApplication::beep();
}

}  // namespace ui
