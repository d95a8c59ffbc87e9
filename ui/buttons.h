#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

/// A sign drawn in place of a caption, so that it needs no symbol font.
enum class Glyph { None, LeftArrow, CircularArrow };

/// A push button, pressed by a click or, while it has the focus, by Space or Enter.
class Button : public Control {
public:
    struct Design {
        std::string name{};
        Box box{};
        std::u32string caption{};
        Font font{};
        Glyph glyph = Glyph::None;
        std::u32string spokenName{};  ///< For screen readers, where there is no caption.
        Colour background = white;
        bool visible = true;
        bool enabled = true;
    };

    Button(Container& parent, const Design& design);

    void setBackground(Colour colour);

    Handler onClick;
};

/// A button that stays pressed. The options of one container are a group, of which one is selected.
/// Each is a tab stop of its own; neither the focus nor a click on the selected one changes anything.
class Option final : public Button {
public:
    Option(Container& parent, const Design& design);

    /// Does not run `onClick`.
    void select();
    [[nodiscard]] bool isSelected() const;
};

class CheckBox : public Control {
public:
    struct Design {
        std::string name{};
        Box box{};
        std::u32string caption{};
        Font font{};
        Colour background = white;
        bool enabled = true;
    };

    CheckBox(Container& parent, const Design& design);

    [[nodiscard]] bool isChecked() const;

    Handler onClick;  ///< Runs after the check mark has changed.
};

}  // namespace ui
