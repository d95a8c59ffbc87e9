/*
 * Lays out the opening screen and declares the window that animates it. The pictures wait in
 * hidden controls; at each timer tick the window puts the next of them into the visible imgLoad,
 * until the run is over and the following window takes its place. That window is held by reference
 * and must outlive this one.
 */
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "ui/drawings.h"
#include "ui/label.h"
#include "ui/window.h"

namespace setup {

// clang-format off
inline constexpr auto animation = std::to_array<ui::Picture>({
    {"splash1.png"}, {"splash2.png"}, {"splash3.png"}, {"splash4.png"}, {"splash5.png"}, {"splash6.png"},
    {"splash7.png"}});

// Index 2, for example, gives Image3 with splash3.png at left 120 + 480 = 600. An index past the
// end of `animation` makes at() throw.
inline ui::Image makeStoredPicture(ui::Frame& frame, int index) {
    return {frame, {.name = "Image" + std::to_string(index + 1), .box = {120 + 240 * index, 120, 255, 255},
                    .picture = animation.at(static_cast<std::size_t>(index)), .stretched = true}};
}

struct SplashControls : ui::Form {
    explicit SplashControls(ui::Desktop& desktop)
        : Form{desktop, {.name = "frmInicio", .caption = U"Inicio", .size = {6615, 4695},
                         .kind = ui::WindowKind::Splash}} {}

    ui::Label Label1{*this, {.name = "Label1", .box = {240, 120, 6495, 735}, .caption = U"PATIBUL Celestra",
                             .font = ui::comicSansBold(24)}};
    ui::Image Image17{*this, {.name = "Image17", .box = {240, 960, 3495, 3255}, .picture = ui::programIcon,
                              .stretched = true}};
    ui::Shape Shape2{*this, {.name = "Shape2", .box = {240, 960, 3495, 3255},  // frames the icon
                             .borderWidth = 2}};
    ui::Image imgLoad{*this, {.name = "imgLoad", .box = {3840, 960, 2535, 3255}}};  // plays the animation
    ui::Shape Shape1{*this, {.name = "Shape1", .box = {0, 0, 6615, 4695}}};         // the window's edge

    // Never shown: the pictures that imgLoad plays.
    ui::Frame Frame1{*this, {.name = "Frame1", .box = {120, 4800, 1935, 495}, .visible = false}};
    // Must stay below Frame1, its parent, since members are built in order of declaration. A
    // picture added to `animation` lengthens this array and the run with it.
    std::array<ui::Image, animation.size()> pictures =
        ui::arrayOf<animation.size()>([this](int index) { return makeStoredPicture(Frame1, index); });

    // Five rounds of seven pictures at 100 ms take about 3.5 seconds.
    ui::Timer Timer1{*this, std::chrono::milliseconds{100}};
};
// clang-format on

/// The first window of a run. It plays its animation five times and hands over.
class SplashWindow final : public ui::WindowOf<SplashControls> {
public:
    SplashWindow(ui::Desktop& desktop, ui::Window& frmMenu) : WindowOf{desktop}, frmMenu_{frmMenu} {}

private:
    void onLoad() override;
    void showNextPicture();

    ui::Window& frmMenu_;
    // Counts across the rounds, not within one, so it runs up to 35.
    std::size_t picturesShown_ = 0;
};

}  // namespace setup
