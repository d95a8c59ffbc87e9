/*
 * Paints lines, shapes, pictures and frames on one kind of widget, whose paint event calls back
 * into the control that owns it. Each control keeps its design as the state to paint from: a
 * change of colour or picture is stored there and followed by `update`, and the next paint event
 * reads it. The widgets of lines and shapes overhang their box by the width of the pen, and their
 * `paint` has to inset by the same amount.
 */
#include "ui/drawings.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "ui/qt.h"

namespace ui {
namespace {

// The callback holds the control's `this` and is made before `design_` is initialised. That works
// because creating and placing the widget paints nothing yet, and because controls can be neither
// copied nor moved.
class Canvas : public QWidget {
public:
    explicit Canvas(std::function<void(QPainter&)> paint) : paint_{std::move(paint)} {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter{this};
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

Box boxAround(Point from, Point to) {
    // The ends may come in either order: from (300, 900) to (100, 200) gives left 100, top 200,
    // width 200, height 700.
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

/// A pen of odd width is sharp only when it runs along the middle of a pixel.
double sharpening(int penWidth) {
    // With a width of 1, a line at 3.5 covers exactly the pixel from 3 to 4; with a width of 2, a
    // line at 3 covers 2 to 4.
    return penWidth % 2 == 1 ? 0.5 : 0.0;
}

}  // namespace

Line::Line(Container& parent, const Design& design)
    : Control{parent, new Canvas{[this](QPainter& painter) { paint(painter); }}, design.name,
              boxAround(design.from, design.to), design.width},
      design_{design} {
    setVisible(design.visible);
}

void Line::moveEndDown(int twips) {
    design_.to.y += twips;
    setBox(boxAround(design_.from, design_.to));
}

void Line::setColour(Colour colour) {
    design_.colour = colour;
    widget().update();
}

void Line::paint(QPainter& painter) const {
    const double inset = design_.width + sharpening(design_.width);
    // The ends are measured in the container, but painting starts at the widget's corner. With a
    // width of 1, the box's corner goes to 1.5: 1 for the overhang and 0.5 for sharpness.
    painter.translate(QPointF{inset, inset} - toQt(boxAround(design_.from, design_.to)).topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen{toQt(design_.colour), static_cast<double>(design_.width), Qt::SolidLine, Qt::RoundCap});
    painter.drawLine(toQt(design_.from), toQt(design_.to));
}

Shape::Shape(Container& parent, const Design& design)
    : Control{parent, new Canvas{[this](QPainter& painter) { paint(painter); }}, design.name, design.box,
              design.borderWidth},
      design_{design} {
    setVisible(design.visible);
}

void Shape::setFill(Colour colour) {
    design_.fill = colour;
    widget().update();
}

void Shape::setBorder(Colour colour) {
    design_.border = colour;
    widget().update();
}

void Shape::paint(QPainter& painter) const {
    const double width = design_.borderWidth;
    const double inset = width + sharpening(design_.borderWidth);
    // For a box 40 pixels wide and a border of 1, the widget is 42 wide and the outline runs from
    // 1.5 to 40.5, so the border's outer edges fall on the box, at 1 and 41.
    const QRectF outline = QRectF{widget().rect()}.adjusted(inset, inset, -inset, -inset);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{toQt(design_.border), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
    if (design_.fill) painter.setBrush(toQt(*design_.fill));
    if (design_.outline == Outline::Circle) {
        const double radius = std::min(outline.width(), outline.height()) / 2;
        painter.drawEllipse(outline.center(), radius, radius);
    } else {
        painter.drawRect(outline);
    }
}

Image::Image(Container& parent, const Design& design)
    : Control{parent, new Canvas{[this](QPainter& painter) { paint(painter); }}, design.name, design.box},
      design_{design} {}

void Image::setPicture(Picture picture) {
    design_.picture = picture;
    widget().update();
}

void Image::paint(QPainter& painter) const {
    const QPixmap pixmap = toQt(design_.picture);
    // A picture at its own size is still enlarged on a high-density screen, and there it should be smooth.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !design_.stretched);
    // Unstretched, a picture starts at the top left corner, and the widget's edge cuts off
    // whatever is larger.
    painter.drawPixmap(design_.stretched ? widget().rect() : pixmap.rect(), pixmap);
}

Frame::Frame(Container& parent, const Design& design)
    : Control{parent, new Canvas{[this](QPainter& painter) { paint(painter); }}, design.name, design.box},
      design_{design} {
    // The caption is only painted, so a screen reader needs it as a name.
    widget().setAccessibleName(toQt(design.caption));
    setVisible(design.visible);
}

void Frame::paint(QPainter& painter) const {
    constexpr int captionLeft = 8;
    constexpr int borderTop = 6;  // Half way up a caption, whether or not there is one.
    const QColor background = toQt(design_.background);

    painter.fillRect(widget().rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor{0xA8, 0xA8, 0xB4});
    painter.drawRect(QRectF{widget().rect()}.adjusted(0.5, borderTop + 0.5, -0.5, -0.5));
    // Going on without a caption would still cut a gap of 4 pixels into the border.
    if (design_.caption.empty()) return;

    painter.setFont(toQt(design_.font));
    const QString caption = toQt(design_.caption);
    // Leaves 2 pixels on each side of the text: a caption 50 wide clears 54, from 8 to 62. The
    // border has to be drawn before this and the text after it.
    const QRect gap{captionLeft, 0, painter.fontMetrics().horizontalAdvance(caption) + 4, 2 * borderTop + 2};
    painter.fillRect(gap, background);
    painter.setPen(toQt(black));
    painter.drawText(gap, Qt::AlignCenter, caption);
}

}  // namespace ui
