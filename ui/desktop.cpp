#include "ui/desktop.h"

#include <QApplication>
#include <QPalette>
#include <QThread>
#include <QTimer>

#include "ui/style.h"
#include "ui/window.h"

namespace ui {

Desktop::Desktop() {
    QApplication::setPalette(lightPalette());
}

Desktop::~Desktop() = default;

int Desktop::run() {
    // A QTimer does not fire while its own slot is running, so no tick may open a message box.
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, &clock, [this] {
        tick();
        // Decided here, between handlers, so the moment between two windows never ends the program.
        if (!hasWindows()) QApplication::exit(0);
    });
    clock.start(tickLength);
    return QApplication::exec();
}

void Desktop::tick() {
    // A copy, because a timer may load and unload windows.
    for (Window* window : std::vector{loaded_}) {
        if (window->isLoaded()) window->form_->tick();
    }
    // Qt also waits in loops of its own, inside a control, for instance while text is being dragged.
    if (!isInHandler() && QThread::currentThread()->loopLevel() <= 1) unloaded_.clear();
}

void Desktop::quit() {
    while (hasWindows()) loaded_.back()->unload();
}

void Desktop::runHandler(const Handler& handler) {
    ++runningHandlers_;
    handler();
    --runningHandlers_;
}

}  // namespace ui
