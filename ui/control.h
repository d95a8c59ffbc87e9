#pragma once

#include <array>
#include <string>
#include <utility>

#include "ui/form.h"
#include "ui/look.h"

namespace ui {

/// What all controls have in common. The game refreshes its windows a hundred times a second,
/// so every setter that a timer uses does nothing when it is given the value it already has.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const { return visible_; }

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const;

    void setBox(Box box);
    void moveDown(int twips);

    void focus();

protected:
    /// Hands `widget` over to `parent`. It is made `overhang` pixels larger than `box` on every side.
    Control(Container& parent, QWidget* widget, const std::string& name, Box box, int overhang = 0);
    ~Control() = default;

    template <class Widget = QWidget>
    [[nodiscard]] Widget& widget() const {
        return static_cast<Widget&>(*widget_);
    }

    void run(const Handler& handler) { form_.run(handler); }
    void obey(const Handler& handler) { form_.obey(handler); }

private:
    friend class Form;
    friend class Frame;

    Form& form_;
    QWidget* widget_;
    Box box_;
    int overhang_;
    bool visible_ = true;
};

/// The array of `make(0)` to `make(Count - 1)`, built in place since controls cannot move.
template <std::size_t Count>
auto arrayOf(auto make) {
    const auto makeAll = [&]<int... Index>(std::integer_sequence<int, Index...>) {
        return std::array<decltype(make(0)), Count>{make(Index)...};
    };
    return makeAll(std::make_integer_sequence<int, static_cast<int>(Count)>{});
}

}  // namespace ui
