#include "ui/toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

std::unique_ptr<QApplication> connectToDisplay() {
    // Qt would take options from the real command line, and it keeps pointing at the one it is given.
    static std::array name = std::to_array("patibul");
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int count = 1;

    const QtMessageHandler usual = qInstallMessageHandler(exitIfFatal);
    auto application = std::make_unique<QApplication>(count, arguments.data());
    qInstallMessageHandler(usual);
    return application;
}

/// Enter moves the focus in this game, so its repeats would press whatever took the focus:
/// "NUEVO JUEGO" after the last guess, or the "OK" of a message that nobody has read yet.
class HeldEnter {
public:
    bool operator()(const QEvent& event) {
        if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) return false;
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        if (event.type() == QEvent::KeyRelease) {
            releasedAt_ = key.timestamp();
            return false;
        }
        // X11 repeats a key as a release and a press at one instant, and Qt fails to flag a few of those.
        return key.isAutoRepeat() || (onX11_ && key.timestamp() == releasedAt_);
    }

private:
    bool onX11_ = QGuiApplication::platformName() == "xcb";
    std::optional<quint64> releasedAt_;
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
    filterEvents(*application_, HeldEnter{});
    speakSpanish(*application_);
}

Toolkit::~Toolkit() = default;

void beep() {
    QApplication::beep();
}

}  // namespace ui
