#include "ui/label.h"

#include <QLabel>

#include "ui/qt.h"

namespace ui {
namespace {

/// Judged by the ink, since several labels are a little lower than a line of their font.
bool fits(const QLabel& label, const QFont& font) {
    const QFontMetrics metrics{font};
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect lines = metrics.boundingRect(label.rect(), flags, label.text());
    const QRect ink = metrics.tightBoundingRect(label.text());  // Measured from the baseline.
    const int firstBaseline = lines.top() + metrics.ascent();
    const int lastBaseline = lines.top() + lines.height() - metrics.descent();
    return lines.width() <= label.width() && firstBaseline + ink.top() >= 0 &&
           lastBaseline + ink.bottom() < label.height();
}

}  // namespace

Label::Label(Container& parent, const Design& design)
    : Control{parent, new QLabel, design.name, design.box}, font_{design.font} {
    auto& label = widget<QLabel>();
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(toQt(design.align));
    label.setWordWrap(design.wraps);
    setCaption(design.caption);
    setColour(design.colour);
    if (design.background) setBackground(*design.background);
    setVisible(design.visible);
}

void Label::setCaption(std::u32string_view caption) {
    if (caption == caption_) return;
    caption_ = caption;

    auto& label = widget<QLabel>();
    label.setText(toQt(caption));
    QFont font = toQt(font_);
    while (font.pixelSize() > 1 && !fits(label, font)) font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
}

void Label::setColour(Colour colour) {
    ui::setColour(widget(), QPalette::WindowText, colour);
}

void Label::setBackground(Colour colour) {
    widget().setAutoFillBackground(true);
    ui::setColour(widget(), QPalette::Window, colour);
}

}  // namespace ui
