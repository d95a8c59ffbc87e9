/*
 * Breaks a label's text into lines and places them itself, so that measuring and painting use the
 * same layout. `setCaption` lowers the font size until `fits` accepts the lines that `typeset`
 * gives, and the paint event then typesets again with the font it left on the widget. Text,
 * alignment and wrapping are read back from the QLabel, so they must be set before anything is
 * measured.
 */
#include "ui/label.h"

#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "ui/qt.h"

namespace ui {
namespace {

struct TextLine {
    QString text;
    QPoint start;  ///< On the baseline.
};

/// Breaks the label's text into lines, `lineHeight` apart and together centred in its height.
std::vector<TextLine> typeset(const QLabel& label, const QFont& font) {
    // QTextLayout does not break a line at '\n', only at Qt's own separator.
    QTextLayout layout{label.text().replace('\n', QChar::LineSeparator), font};
    QStringList texts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.wordWrap() ? label.width() : QWIDGETSIZE_MAX);
        // The space at which a line was wrapped would otherwise count in its width and push
        // centred text to the left.
        texts << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();

    const QFontMetrics metrics{font};
    const int height = metrics.height() + static_cast<int>(texts.size() - 1) * lineHeight(font);
    int baseline = (label.height() - height) / 2 + metrics.ascent();
    std::vector<TextLine> lines;
    for (const QString& text : texts) {
        const int spare = label.width() - metrics.horizontalAdvance(text);
        lines.push_back({text, {label.alignment().testFlag(Qt::AlignHCenter) ? spare / 2 : 0, baseline}});
        baseline += lineHeight(font);
    }
    return lines;
}

/// The height is judged by the ink, since several labels are a little lower than a line of their font.
bool fits(const QLabel& label, const QFont& font) {
    const QFontMetrics metrics{font};
    return std::ranges::all_of(typeset(label, font), [&](const TextLine& line) {
        const QRect ink = metrics.tightBoundingRect(line.text).translated(line.start);
        return metrics.horizontalAdvance(line.text) <= label.width() && ink.top() >= 0 &&
               ink.bottom() < label.height();
    });
}

class TypesetLabel : public QLabel {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter{this};
        for (const TextLine& line : typeset(*this, font())) painter.drawText(line.start, line.text);
    }
};

}  // namespace

Label::Label(Container& parent, const Design& design)
    : Control{parent, new TypesetLabel, design.name, design.box}, font_{design.font} {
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
    // `caption_` starts out empty, so an empty caption in the design ends here too, and the font
    // is first set with the first real text.
    if (caption == caption_) return;
    caption_ = caption;

    auto& label = widget<QLabel>();
    label.setText(toQt(caption));
    // Starts from the design's font each time, so a shorter caption grows back. If 14 pixels are
    // too many and 12 fit, it tries 14, 13 and 12; at 1 it stops, whether or not the text fits.
    QFont font = toQt(font_);
    while (font.pixelSize() > 1 && !fits(label, font)) font.setPixelSize(font.pixelSize() - 1);
    label.setFont(font);
}

void Label::setColour(Colour colour) {
    // Needs the `ui::`, because the member of the same name hides the free function.
    ui::setColour(widget(), QPalette::WindowText, colour);
}

void Label::setBackground(Colour colour) {
    widget().setAutoFillBackground(true);
    ui::setColour(widget(), QPalette::Window, colour);
}

}  // namespace ui
