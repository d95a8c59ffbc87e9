#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class Form;
class Window;

/// What a control does on an event. A control with no handler does nothing.
using Handler = std::function<void()>;

/// Keeps the loaded windows going: it runs their handlers, drives their timers from one clock,
/// and ends the program when the last of them is gone.
class Desktop {
public:
    static constexpr std::chrono::milliseconds tickLength{10};

    Desktop();
    ~Desktop();

    /// Follows the real clock until no window is loaded, and gives the program's exit status.
    int run();

    /// Moves every timer on by one `tickLength`. Tests call this by hand in place of `run`.
    void tick();

    /// Unloads every window, which ends the program.
    void quit();

    [[nodiscard]] bool hasWindows() const { return !loaded_.empty(); }

private:
    friend class Form;
    friend class Window;

    void runHandler(const Handler& handler);
    [[nodiscard]] bool isInHandler() const { return runningHandlers_ > 0; }

    std::vector<Window*> loaded_;
    /// Unloaded, but not yet destroyed: the handler that unloaded one may still be running inside it.
    std::vector<std::unique_ptr<Form>> unloaded_;
    /// More than one when a handler waits in a message box while the timers go on.
    int runningHandlers_ = 0;
};

}  // namespace ui
