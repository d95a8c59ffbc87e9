#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/look.h"

class QEvent;
class QMenuBar;
class QWidget;

namespace ui {

class Control;
class Timer;

/// Something that holds controls: a form or a frame. Those declared later lie in front.
class Container {
public:
    [[nodiscard]] virtual QWidget& area() const = 0;
    [[nodiscard]] virtual Form& form() = 0;

protected:
    ~Container() = default;
};

enum class WindowKind {
    Sizable,  ///< Can be resized, minimised and closed, but not maximised.
    Fixed,    ///< Can only be closed.
    Splash,   ///< Borderless and off the taskbar.
    Panel,    ///< Borderless and off the taskbar; stays above its owner and cannot be closed from outside.
};

/// One load of a window: the thing on the screen. Each window derives a struct from it whose members
/// are the controls, so a reload restores their designed state by construction.
class Form : public Container {
public:
    struct Design {
        std::string name{};
        std::u32string caption{};
        Size size{};  ///< Of the client area, which lies below the menu bar.
        WindowKind kind = WindowKind::Sizable;
        Picture icon = programIcon;
    };

    Form(Desktop& desktop, const Design& design);
    virtual ~Form();

    [[nodiscard]] QWidget& area() const override { return *client_; }
    [[nodiscard]] Form& form() override { return *this; }

    /// The way in for every event of the form's controls. Does nothing once the form is unloaded.
    void run(const Handler& handler);
    /// The same for a command of the player's, which a disabled form refuses however it arrives:
    /// a screen reader presses buttons without any click or key.
    void obey(const Handler& handler);

protected:
    /// The form opens with the focus on the first of these that is visible and enabled.
    void setTabOrder(std::vector<Control*> controls);

private:
    friend class Desktop;
    friend class Menu;
    friend class Timer;
    friend class Window;

    void place(const Form* owner);
    void focusFirstControl();
    void bringToFront();
    void close();
    void tick();
    QMenuBar& menuBar();
    [[nodiscard]] bool isListening() const;
    bool swallows(QEvent& event);

    Desktop& desktop_;
    WindowKind kind_;
    QWidget* client_;
    std::unique_ptr<QWidget> shell_;  ///< The top-level widget, which owns all the others.
    std::vector<Control*> tabOrder_;
    std::vector<Timer*> timers_;
    Handler onCloseRequest_;
    Size size_;
    bool enabled_ = true;
    bool closed_ = false;
};

/// Ticks from the load of its form to the unload, also while that is disabled or a message box is open.
class Timer {
public:
    Timer(Form& form, std::chrono::milliseconds interval) : interval_{interval} {
        form.timers_.push_back(this);
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Handler onTick;

private:
    friend class Form;

    std::chrono::milliseconds interval_;
    std::chrono::milliseconds elapsed_{};
};

}  // namespace ui
