/*
 * Paints push buttons by hand, leaves other drawing to Qt's Fusion style, and builds a palette
 * that does not follow the desktop. The two halves meet in the button's palette colour: the style
 * derives the lip and the pressed face from it, so recolouring a widget is enough to recolour its
 * button.
 */
#include "ui/style.h"

#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace ui {
namespace {

/// A flat face on a darker lip: below the face while the button is up, above it while it is pressed.
void drawButton(const QStyleOption& option, QPainter& painter) {
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    // State_On counts as well, so a checked button stays down.
    const bool pressed = option.state.testAnyFlags(QStyle::State_Sunken | QStyle::State_On);
    const QColor colour = option.palette.button().color();
    // The half-pixel inset centres the one-pixel outline on whole pixels; on their edges,
    // antialiasing would smear it over two.
    const QRectF outline = QRectF{option.rect}.adjusted(0.5, 0.5, -0.5, -0.5);
    const auto fill = [&](const QRectF& part, const QColor& with) {
        painter.setBrush(with);
        painter.drawRoundedRect(part, 2.5, 2.5);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (pressed) {
        fill(outline, colour.darker(190));
        // The face gives way by 2.5 pixels on the left and 3.5 at the top, where the dark lip
        // shows through.
        fill(outline.adjusted(2.5, 3.5, 0, 0), colour.darker(118));
    } else {
        // A disabled button has a lip of the face's own colour, so it looks flat.
        fill(outline, enabled ? colour.darker(130) : colour);
        fill(outline.adjusted(0, 0, 0, -2.5), colour);
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(enabled ? QColor{0x50, 0x50, 0x60} : QColor{0xA8, 0xA8, 0xB4});
    painter.drawRoundedRect(outline, 2.5, 2.5);

    if (option.state.testFlag(QStyle::State_HasFocus)) {
        // qGray runs from 0 to 255. A face of 0xF0 on all channels gives 240, hence black dots;
        // below 100 they turn white to stay visible.
        const bool darkFace = qGray(colour.rgb()) < 100;
        painter.setPen(QPen{darkFace ? Qt::white : Qt::black, 1, Qt::DotLine, Qt::FlatCap});
        painter.drawRect(outline.adjusted(3, 3, -3, -3));
    }
    painter.restore();
}

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle{"Fusion"} {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand) {
            drawButton(*option, *painter);
        } else if (element != PE_FrameFocusRect || qobject_cast<const QPushButton*>(widget) == nullptr) {
            // The focus frame of a push button is left out here, because drawButton has already
            // drawn its own.
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

QStyle* newStyle() {
    return new Style;
}

QPalette lightPalette() {
    const QColor face{0xF0, 0xF0, 0xF0};
    const QColor greyedText{0x68, 0x68, 0x78};
    const QPalette derived{face, face};

    // Qt takes from the desktop every role that was not set by name.
    QPalette palette;
    // This also gives the disabled group the active colours, so the exceptions below must come
    // after the loop.
    for (int number = 0; number < QPalette::NColorRoles; ++number) {
        const auto role = static_cast<QPalette::ColorRole>(number);
        palette.setColor(role, derived.color(QPalette::Active, role));
    }
    palette.setColor(QPalette::Highlight, QColor{0x30, 0x50, 0xC8});
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, Qt::black);
        // Without this, disabled text would be as black as enabled text.
        palette.setColor(QPalette::Disabled, role, greyedText);
    }
    return palette;
}

}  // namespace ui
