/*
 * Loads a window by making its form and listing it with the desktop, and unloads it by closing the
 * form and handing it over. The Window object itself stays and can be loaded again.
 */
#include "ui/window.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "ui/qt.h"

namespace ui {

Window::~Window() {
    unload();
}

void Window::present(const Form* owner) {
    if (!isLoaded()) {
        form_ = makeForm();
        form_->onCloseRequest_ = [this] { unload(); };
        form_->place(owner);
        desktop_.loaded_.push_back(this);
        onLoad();
        // Comes after onLoad, which may still change the controls.
        form_->focusFirstControl();
    }
    form_->bringToFront();
}

void Window::unload() {
    if (!isLoaded()) return;
    form_->close();
    std::erase(desktop_.loaded_, this);
    // The form is handed over rather than destroyed, since one of its own handlers may be the
    // caller. The move leaves form_ null, which is what isLoaded() tests.
    desktop_.unloaded_.push_back(std::move(form_));
}

void Window::setEnabled(bool enabled) {
    if (isLoaded()) form_->enabled_ = enabled;
}

// The window must be loaded, because the form's shell is used unchecked.
void Window::showMessage(MessageIcon icon, std::u32string_view title, std::u32string_view text) {
    // A window that is still loading is not on screen, so its message stands over its owner.
    QWidget* over = form_->shell_.get();
    if (const QWindow* owner = over->windowHandle()->transientParent();
        owner != nullptr && over->isHidden()) {
        over = QWidget::find(owner->winId());
    }

    QMessageBox box{icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    toQt(title), toQt(text), QMessageBox::Ok, over};
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText("OK");  // Whatever the language of Qt's own texts.
    box.exec();
}

}  // namespace ui
