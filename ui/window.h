#pragma once

#include <memory>
#include <string_view>

#include "ui/desktop.h"
#include "ui/form.h"

namespace ui {

enum class MessageIcon { Information, Critical };

/// The lasting half of a window: its handlers and its own variables, which outlive an unload.
/// The other half, the Form with the controls, exists only while the window is loaded.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Brings the window to the front, loading it first, centred on the screen, if it is not loaded.
    void show() { present(nullptr); }
    /// The same, but a load centres the window on `owner`.
    void showOver(const Window& owner) { present(owner.form_.get()); }

    /// A disabled window keeps its looks, its focus and its timers, and takes no input or close request.
    void setEnabled(bool enabled);

    [[nodiscard]] bool isLoaded() const { return form_ != nullptr; }

protected:
    explicit Window(Desktop& desktop) : desktop_{desktop} {}
    ~Window();

    /// Closes the window at once. The calling handler runs on, but has no controls any more.
    void unload();

    /// Waits until the player has closed the box. Timers go on meanwhile.
    void showMessage(MessageIcon icon, std::u32string_view title, std::u32string_view text);

    [[nodiscard]] Desktop& desktop() const { return desktop_; }
    [[nodiscard]] Form& form() const { return *form_; }

private:
    friend class Desktop;

    [[nodiscard]] virtual std::unique_ptr<Form> makeForm() const = 0;
    /// Runs at every load, with the controls in their designed state and not yet on screen.
    virtual void onLoad() {}

    void present(const Form* owner);

    Desktop& desktop_;
    std::unique_ptr<Form> form_;
};

/// A window whose form is the struct `Controls`.
template <class Controls>
class WindowOf : public Window {
public:
    explicit WindowOf(Desktop& desktop) : Window{desktop} {}

protected:
    [[nodiscard]] Controls& controls() const { return static_cast<Controls&>(form()); }

private:
    [[nodiscard]] std::unique_ptr<Form> makeForm() const override {
        return std::make_unique<Controls>(desktop());
    }
};

}  // namespace ui
