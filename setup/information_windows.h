// The help and about windows. Neither has a handler: each is its layout and nothing more.
#pragma once

#include "ui/drawings.h"
#include "ui/label.h"
#include "ui/text_boxes.h"
#include "ui/window.h"

namespace setup {

// clang-format off
inline constexpr auto helpText =
    U"Esta versión de Patibul es tan fácil de jugar como el original de lápiz y papel, sólo necesita saber lo que \r\n"
    U"hace cada parte del juego y podrá jugar este juego muy bien.\r\n"
    U"Si requiere saber de pasos para jugarlo, solo vaya y haga clic en la opción que está en el menú: \"Señalar \r\n"
    U"Pasos\", el juego automáticamente le señalará en remarcado color verde, azul o rojo uno por uno las \r\n"
    U"partes del juego que debe seguir para poder jugarlo.\r\n";

// The Form base is built before the members, so each child can be handed *this while it is still
// being constructed.
struct HelpControls : ui::Form {
    explicit HelpControls(ui::Desktop& desktop)
        : Form{desktop, {.name = "frmAyuda", .caption = U"Ayuda-Ptb CL", .size = {11025, 6615},
                         .icon = {"help-icon.png"}}} {
        // The members exist by the time this body runs, so their addresses can be taken here.
        setTabOrder({&Text1});
    }

    // 712 and 529 count pixels and are multiplied into twips, the unit in which the other boxes
    // are written.
    ui::Image imgBackground{*this, {.name = "imgBackground",
                                    .box = {0, 0, 712 * ui::twipsPerPixel, 529 * ui::twipsPerPixel},
                                    .picture = {"help-background.png"}}};
    // Lies just outside Text1: its right edge is 110 + 10845 = 10955 against 240 + 10695 = 10935,
    // and its bottom edge 1115 against 1095. Move or resize the two together.
    ui::Shape Shape1{*this, {.name = "Shape1", .box = {110, 105, 10845, 1010}}};  // frames the text
    // Goes without a border because Shape1 draws one around it. The scroll bar reaches the lines
    // that do not fit.
    ui::TextArea Text1{*this, {.name = "Text1", .box = {240, 120, 10695, 975}, .text = helpText,
                               .font = ui::calibri(12), .border = false, .scrollBar = true}};
};

// Sets no tab order, as it holds only labels, a picture and a frame.
struct AboutControls : ui::Form {
    explicit AboutControls(ui::Desktop& desktop)
        : Form{desktop, {.name = "frmAcerca", .size = {5775, 3750}, .kind = ui::WindowKind::Fixed}} {}

    // Static, so the labels' initialisers can use it wherever it stands among the members.
    static constexpr ui::Font font = ui::calibri(9.75);
    static constexpr ui::Colour navy{0x00400000};

    ui::Label Label3{*this, {.name = "Label3", .box = {0, 120, 5775, 255},
                             .caption = U"Creado por el equipo de Patibul Celestra", .font = font,
                             .align = ui::Align::Centre}};
    ui::Label Label4{*this, {.name = "Label4", .box = {0, 360, 5775, 255}, .caption = U"Versión 1.0",
                             .font = font, .align = ui::Align::Centre}};
    // Centred by its numbers: 1920 + 1935 / 2 is 2887.5, half the window's width of 5775.
    ui::Image Image1{*this, {.name = "Image1", .box = {1920, 840, 1935, 2040}, .picture = ui::programIcon,
                             .stretched = true}};
    ui::Shape Shape1{*this, {.name = "Shape1", .box = {1920, 840, 1935, 2055}}};  // frames the icon
    // Begins at 3120, clear of the icon's frame, which ends at 840 + 2055 = 2895.
    ui::Label Label1{*this, {.name = "Label1", .box = {0, 3120, 5775, 495},
                             .caption = U"Si encuentra algún error en el programa,\n"
                                        U"por favor escriba al correo electrónico del autor.",
                             .font = font, .align = ui::Align::Centre, .colour = navy}};
};
// clang-format on

using HelpWindow = ui::WindowOf<HelpControls>;
using AboutWindow = ui::WindowOf<AboutControls>;

}  // namespace setup
