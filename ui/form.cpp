#include "ui/form.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "ui/control.h"
#include "ui/qt.h"
#include "ui/taskbar.h"

namespace ui {
namespace {

Qt::WindowFlags flagsOf(WindowKind kind) {
    const Qt::WindowFlags titled = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (kind) {
        case WindowKind::Sizable: return titled | Qt::WindowMinimizeButtonHint;
        case WindowKind::Fixed: return titled;
        case WindowKind::Splash: return Qt::Tool | Qt::FramelessWindowHint;
        // Not a tool window: KWin hides those while another program has the focus,
        // and Weston passes their clicks to the window below.
        case WindowKind::Panel: return Qt::Dialog | Qt::FramelessWindowHint;
    }
    return titled;
}

bool isInput(const QEvent& event) {
    const QEvent::Type type = event.type();
    return event.isInputEvent() || type == QEvent::Enter || type == QEvent::DragEnter ||
           type == QEvent::DragMove || type == QEvent::Drop;
}

/// The nearest place to `wanted` that lies in `room`. With no title bar in reach, nobody could drag it back.
QRect keptInside(QRect wanted, const QRect& room) {
    wanted.moveRight(std::min(wanted.right(), room.right()));
    wanted.moveBottom(std::min(wanted.bottom(), room.bottom()));
    wanted.moveLeft(std::max(wanted.left(), room.left()));
    wanted.moveTop(std::max(wanted.top(), room.top()));
    return wanted;
}

void activateWindowAbove(const QWindow* owner) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->transientParent() == owner) window->requestActivate();
    }
}

}  // namespace

Form::Form(Desktop& desktop, const Design& design)
    : desktop_{desktop},
      kind_{design.kind},
      client_{new QWidget},
      shell_{std::make_unique<QWidget>(nullptr, flagsOf(design.kind))},
      size_{design.size} {
    shell_->setObjectName(QString::fromStdString(design.name));
    // Qt would put the program's name in place of an empty title.
    shell_->setWindowTitle(design.caption.empty() ? " " : toQt(design.caption));
    shell_->setWindowIcon(toQt(design.icon));

    auto* layout = new QVBoxLayout{shell_.get()};
    layout->setContentsMargins({});
    layout->addWidget(client_);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    setColour(*client_, QPalette::Window, white);
}

Form::~Form() = default;

void Form::run(const Handler& handler) {
    if (!closed_ && handler) desktop_.runHandler(handler);
}

void Form::obey(const Handler& handler) {
    if (isListening()) run(handler);
}

/// A running handler is waiting for a message box, and counts on finding its controls afterwards.
bool Form::isListening() const {
    return enabled_ && !desktop_.isInHandler();
}

void Form::setTabOrder(std::vector<Control*> controls) {
    tabOrder_ = std::move(controls);
    for (std::size_t next = 1; next < tabOrder_.size(); ++next) {
        QWidget::setTabOrder(&tabOrder_[next - 1]->widget(), &tabOrder_[next]->widget());
    }
}

/// Gives the form its size and its window on the desktop, centred on `owner` or else on the screen.
void Form::place(const Form* owner) {
    QRect geometry{{}, toQt(size_)};
    if (const QWidget* bar = shell_->layout()->menuBar()) {
        geometry.setHeight(geometry.height() + bar->sizeHint().height());
    }
    if (kind_ != WindowKind::Sizable) shell_->setFixedSize(geometry.size());

    QRect room = (owner != nullptr ? owner->shell_ : shell_)->screen()->availableGeometry();
    geometry.moveCenter(owner != nullptr ? owner->shell_->geometry().center() : room.center());
    // Our own title bar does not exist yet, but it will be like the owner's.
    if (owner != nullptr) room -= owner->shell_->windowHandle()->frameMargins();
    shell_->setGeometry(keptInside(geometry, room));

    shell_->createWinId();
    QWindow& window = *shell_->windowHandle();
    if (kind_ == WindowKind::Splash || kind_ == WindowKind::Panel) keepOffTaskbar(window);
    if (kind_ == WindowKind::Panel && owner != nullptr) {
        window.setTransientParent(owner->shell_->windowHandle());
    }
    filterEvents(window, [this](QEvent& event) { return swallows(event); });
}

void Form::focusFirstControl() {
    const auto first = std::ranges::find_if(
        tabOrder_, [](const Control* control) { return control->isVisible() && control->isEnabled(); });
    if (first != tabOrder_.end()) (*first)->focus();
}

void Form::bringToFront() {
    shell_->setWindowState(shell_->windowState() & ~Qt::WindowMinimized);
    shell_->show();
    shell_->raise();
    shell_->activateWindow();
}

void Form::close() {
    closed_ = true;
    shell_->hide();
}

void Form::tick() {
    for (Timer* timer : timers_) {
        timer->elapsed_ += Desktop::tickLength;
        if (timer->elapsed_ < timer->interval_) continue;
        timer->elapsed_ = {};
        run(timer->onTick);
    }
}

QMenuBar& Form::menuBar() {
    QLayout& layout = *shell_->layout();
    if (layout.menuBar() == nullptr) {
        auto* bar = new QMenuBar{shell_.get()};
        bar->setNativeMenuBar(false);
        layout.setMenuBar(bar);
    }
    return static_cast<QMenuBar&>(*layout.menuBar());
}

/// Sees what the desktop sends to the window before any control does. A disabled form is deaf here,
/// at the door, because QWidget::setEnabled would grey its controls and drop its focus.
bool Form::swallows(QEvent& event) {
    if (event.type() == QEvent::Close) {
        event.ignore();  // If the window goes, it goes by our own unload.
        if (kind_ != WindowKind::Panel) obey(onCloseRequest_);
        return true;
    }
    if (isListening()) return false;

    // A panel is off the taskbar, so its owner is the keyboard's only way back to it.
    if (event.type() == QEvent::FocusIn) activateWindowAbove(shell_->windowHandle());
    // Claiming a key as ordinary input keeps it from the menu's shortcuts.
    if (event.type() == QEvent::ShortcutOverride) event.accept();
    return isInput(event);
}

}  // namespace ui
