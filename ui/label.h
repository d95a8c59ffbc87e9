#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/control.h"

namespace ui {

/// Text that shrinks its font as far as it must to be seen whole.
class Label : public Control {
public:
    struct Design {
        std::string name{};
        Box box{};
        std::u32string caption{};
        Font font{};
        Align align = Align::Left;
        Colour colour = black;
        std::optional<Colour> background{};  ///< Transparent if none.
        bool wraps = false;
        bool visible = true;
    };

    Label(Container& parent, const Design& design);

    void setCaption(std::u32string_view caption);
    [[nodiscard]] const std::u32string& caption() const { return caption_; }

    void setColour(Colour colour);
    void setBackground(Colour colour);

private:
    std::u32string caption_;
    Font font_;
};

}  // namespace ui
