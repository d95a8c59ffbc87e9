/*
 * Hands a widget to its container and places it there, keeping the box in twips so that a move
 * starts from that and not from the pixels.
 */
#include "ui/control.h"

#include <QWidget>

#include "ui/qt.h"

namespace ui {

Control::Control(Container& parent, QWidget* widget, const std::string& name, Box box, int overhang)
    : form_{parent.form()}, widget_{widget}, overhang_{overhang} {
    widget_->setParent(&parent.area());
    widget_->setObjectName(QString::fromStdString(name));
    setBox(box);
}

void Control::setVisible(bool visible) {
    // Compared with our own flag, since Qt's `isVisible` is also false for as long as the window
    // itself is not shown.
    if (std::exchange(visible_, visible) != visible) widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled) {
    if (isEnabled() != enabled) widget_->setEnabled(enabled);
}

bool Control::isEnabled() const {
    return widget_->isEnabled();
}

void Control::setBox(Box box) {
    box_ = box;
    widget_->setGeometry(toQt(box).adjusted(-overhang_, -overhang_, overhang_, overhang_));
}

void Control::moveDown(int twips) {
    setBox({box_.left, box_.top + twips, box_.width, box_.height});
}

void Control::focus() {
    widget_->setFocus();
}

}  // namespace ui
