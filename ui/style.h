// Private to ui/: the look that the game keeps on every desktop.
#pragma once

class QPalette;
class QStyle;

namespace ui {

/// A style whose buttons show exactly the colour that they were given.
QStyle* newStyle();

/// The backgrounds of the game are fixed and light, so a dark desktop's light text would vanish on them.
QPalette lightPalette();

}  // namespace ui
