/*
 * Turns the measures, colours, fonts, pictures and texts of ui/ into their Qt counterparts.
 * Lengths all pass through one rounding function, and the results are plain values. The helpers at
 * the end act on live objects instead: one recolours a widget, the other hooks a callback into an
 * object's event delivery.
 */
#include "ui/qt.h"

#include <QWidget>
#include <utility>

namespace ui {
namespace {

int toPixels(int twips) {
    return qRound(static_cast<double>(twips) / twipsPerPixel);
}

/// The face itself, then the free font that stands in for it.
QStringList familiesOf(Typeface face) {
    switch (face) {
        case Typeface::Calibri: return {"Calibri", "Carlito"};
        case Typeface::ComicSans: return {"Comic Sans MS", "Comic Neue"};
        case Typeface::SansSerif: return {"MS Sans Serif", "Liberation Sans"};
    }
    return {};
}

// The target owns the filter as its QObject parent, so nobody else has to delete it.
class EventFilter : public QObject {
public:
    EventFilter(QObject& target, std::function<bool(QEvent&)> swallows)
        : QObject{&target}, swallows_{std::move(swallows)} {}

    // True ends the delivery, and the target never receives the event.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return swallows_(*event); }

private:
    std::function<bool(QEvent&)> swallows_;
};

}  // namespace

QPoint toQt(Point point) {
    return {toPixels(point.x), toPixels(point.y)};
}

QSize toQt(Size size) {
    return {toPixels(size.width), toPixels(size.height)};
}

// Position and size are rounded separately, so boxes that touch in twips may end up a pixel apart.
QRect toQt(Box box) {
    return {toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height)};
}

// Red sits in the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
QColor toQt(Colour colour) {
    const auto byte = [&](int shift) { return static_cast<int>((colour.bgr >> shift) & 0xFFU); };
    return {byte(0), byte(8), byte(16)};
}

QFont toQt(Font font) {
    QFont result;
    result.setFamilies(familiesOf(font.face));
    result.setStyleHint(QFont::SansSerif);
    // In pixels, because the boxes that hold the text do not grow with the screen's DPI either.
    result.setPixelSize(qRound(font.points * 96 / 72));
    result.setBold(font.emphasis == Emphasis::Bold);
    result.setItalic(font.emphasis == Emphasis::Italic);
    return result;
}

Qt::Alignment toQt(Align align) {
    return Qt::AlignVCenter | (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

QPixmap toQt(Picture picture) {
    if (picture.file.empty()) return {};
    return {":/assets/" + QString::fromStdString(std::string{picture.file})};
}

QString toQt(std::u32string_view text) {
    return QString::fromUcs4(text.data(), std::ssize(text));
}

// A font of 12 pixels gets lines of 15. Its size must have been set in pixels, since pixelSize()
// is -1 otherwise.
int lineHeight(const QFont& font) {
    return qRound(font.pixelSize() * 1.25);
}

// Setting a role without naming a group covers the active, inactive and disabled states alike.
void setColour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQt(colour));
    widget.setPalette(palette);
}

void filterEvents(QObject& target, std::function<bool(QEvent&)> swallows) {
    target.installEventFilter(new EventFilter{target, std::move(swallows)});
}

}  // namespace ui
