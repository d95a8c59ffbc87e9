#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/control.h"

namespace ui {

/// One line of text that the player can edit.
class TextBox : public Control {
public:
    struct Design {
        std::string name{};
        Box box{};
        std::u32string text{};
        Font font{};
        Align align = Align::Left;
        Colour background = white;
        std::optional<int> maxLength{};  ///< What is typed, pasted or set beyond it is dropped.
        bool border = true;
        bool visible = true;
        bool enabled = true;
    };

    TextBox(Container& parent, const Design& design);

    void setText(std::u32string_view text);
    [[nodiscard]] const std::u32string& text() const { return text_; }

    void setBackground(Colour colour);

    Handler onChange;  ///< Runs whoever changed the text, the player or the program.
    Handler onEnter;

private:
    std::u32string text_;
};

/// Wrapped text that the player can select and scroll, but only the program can change.
class TextArea : public Control {
public:
    struct Design {
        std::string name{};
        Box box{};
        std::u32string text{};
        Font font{};
        std::size_t maxLength = std::u32string::npos;  ///< What is set beyond it is dropped.
        bool border = true;
        bool scrollBar = false;  ///< Without one, the font shrinks until the text fits.
    };

    TextArea(Container& parent, const Design& design);

    void setText(std::u32string_view text);
    [[nodiscard]] const std::u32string& text() const { return text_; }

    /// A blacked-out area keeps its text from the widget, so there is nothing to select or copy.
    void setBlackedOut(bool blackedOut);

private:
    void refresh();

    std::u32string text_;
    Font font_;
    std::size_t maxLength_;
    bool blackedOut_ = false;
};

}  // namespace ui
