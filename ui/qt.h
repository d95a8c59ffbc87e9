// Private to ui/: our vocabulary in Qt's terms, and a few small helpers.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>
#include <string_view>

#include "ui/look.h"

class QWidget;

namespace ui {

QPoint toQt(Point point);
QSize toQt(Size size);
QRect toQt(Box box);
QColor toQt(Colour colour);
QFont toQt(Font font);
Qt::Alignment toQt(Align align);
QPixmap toQt(Picture picture);
QString toQt(std::u32string_view text);

/// The distance between lines that our boxes are made for. Qt would add the font's generous gap to it.
int lineHeight(const QFont& font);

void setColour(QWidget& widget, QPalette::ColorRole role, Colour colour);

/// Lets `swallows` see every event of `target` first, for as long as the target lives.
void filterEvents(QObject& target, std::function<bool(QEvent&)> swallows);

}  // namespace ui
