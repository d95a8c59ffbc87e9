/*
 * Wraps Qt's push buttons and check boxes as controls that pass a press on to `onClick` through
 * `obey`, which drops it while the form is not listening. A plain button answers Qt's `clicked`,
 * an option its `toggled`. The options directly inside one parent widget form a group, which
 * `select` keeps to a single checked button with signals blocked, so that no handler runs for the
 * changes it makes.
 */
#include "ui/buttons.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "ui/qt.h"

namespace ui {
namespace {

/// Draws around the origin, in pixels.
void drawGlyph(QPainter& painter, Glyph glyph, const QColor& colour) {
    QPainterPath shaft;
    QPolygonF head;
    if (glyph == Glyph::LeftArrow) {
        // The shaft stops at -2, one pixel inside the head, whose base is at -1, so no gap shows
        // between them.
        shaft.moveTo(8, 0);
        shaft.lineTo(-2, 0);
        head = QList<QPointF>{{-8, 0}, {-1, -5}, {-1, 5}};
    } else {
        const QRectF circle{-5.5, -5, 11, 11};
        shaft.arcMoveTo(circle, 0);
        // A negative sweep runs clockwise: from three o'clock through 275 degrees it ends just
        // right of the top, where the head's upright base at x = 0 meets it.
        shaft.arcTo(circle, 0, -275);
        head = QList<QPointF>{{5.5, -4.6}, {0, -8.6}, {0, -1.2}};
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(shaft, QPen{colour, 2, Qt::SolidLine, Qt::FlatCap});
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
}

class PushButton : public QPushButton {
public:
    explicit PushButton(Glyph glyph) : glyph_{glyph} {}

protected:
    // Qt itself presses a button on Enter only if it is a default or auto-default one. Space is
    // left to the base class.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
        } else {
            QPushButton::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (glyph_ == Glyph::None) return;
        QPainter painter{this};
        // The glyph is drawn around the origin, so that has to be moved to the middle of the
        // button first.
        painter.translate(QPoint{width() / 2, height() / 2});
        drawGlyph(painter, glyph_, palette().buttonText().color());
    }

private:
    Glyph glyph_;
};

}  // namespace

Button::Button(Container& parent, const Design& design)
    : Control{parent, new PushButton{design.glyph}, design.name, design.box} {
    auto& button = widget<QPushButton>();
    button.setText(toQt(design.caption));
    button.setFont(toQt(design.font));
    button.setAccessibleName(toQt(design.spokenName));
    setBackground(design.background);
    setVisible(design.visible);
    setEnabled(design.enabled);
    QObject::connect(&button, &QPushButton::clicked, &button, [this, &button] {
        if (!button.isCheckable()) obey(onClick);  // An option goes by its state instead.
    });
}

void Button::setBackground(Colour colour) {
    setColour(widget(), QPalette::Button, colour);
}

Option::Option(Container& parent, const Design& design) : Button{parent, design} {
    // We keep the group ourselves: one of Qt's would be a single tab stop, and select with the arrow keys.
    auto& button = widget<QPushButton>();
    // The base constructor's `clicked` lambda asks for this at each click, so setting it after
    // that connection is soon enough.
    button.setCheckable(true);
    QObject::connect(&button, &QPushButton::toggled, &button, [this](bool newlyPressed) {
        // A click on the selected option unchecks it and arrives here with false; `select` checks
        // it again quietly, and no handler runs.
        select();
        if (newlyPressed) obey(onClick);
    });
}

void Option::select() {
    const QWidget& group = *widget().parentWidget();
    // Plain buttons in the same container are found too, but `setChecked` does nothing to a button
    // that is not checkable.
    for (auto* button : group.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const QSignalBlocker quietly{button};
        button->setChecked(button == &widget());
    }
}

bool Option::isSelected() const {
    return widget<QPushButton>().isChecked();
}

CheckBox::CheckBox(Container& parent, const Design& design)
    : Control{parent, new QCheckBox, design.name, design.box} {
    auto& box = widget<QCheckBox>();
    box.setText(toQt(design.caption));
    box.setFont(toQt(design.font));
    box.setAutoFillBackground(true);
    setColour(box, box.backgroundRole(), design.background);
    setEnabled(design.enabled);
    QObject::connect(&box, &QCheckBox::clicked, &box, [this] { obey(onClick); });
}

bool CheckBox::isChecked() const {
    return widget<QCheckBox>().isChecked();
}

}  // namespace ui
