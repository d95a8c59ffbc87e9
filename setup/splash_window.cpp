/*
 * Moves imgLoad on by one stored picture at each timer tick and, after the 35th, shows the next
 * window and unloads this one.
 */
#include "setup/splash_window.h"

namespace setup {

void SplashWindow::onLoad() {
    picturesShown_ = 0;
    controls().Timer1.onTick = [this] { showNextPicture(); };
}

void SplashWindow::showNextPicture() {
    constexpr std::size_t cycles = 5;
    auto& c = controls();
    c.imgLoad.setPicture(c.pictures[picturesShown_ % c.pictures.size()].picture());
    if (++picturesShown_ == cycles * c.pictures.size()) {
        frmMenu_.show();
        unload();
    }
}

}  // namespace setup
