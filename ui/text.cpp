/*
 * Formats integers and encodes text as UTF-8, with QString as the go-between.
 */
#include "ui/text.h"

#include "ui/qt.h"

namespace ui {

std::u32string decimal(int number) {
    return QString::number(number).toStdU32String();
}

std::string utf8(std::u32string_view text) {
    return toQt(text).toStdString();
}

}  // namespace ui
