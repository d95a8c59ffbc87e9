#pragma once

#include <memory>

class QApplication;

namespace ui {

/// The connection to the display. A process has one, made before any window.
/// With no display to connect to, it says so on standard error and ends the process.
class Toolkit {
public:
    Toolkit();
    ~Toolkit();

private:
    std::unique_ptr<QApplication> application_;
};

void beep();

}  // namespace ui
