// The board as it looks at every load. Within a frame, what is declared later lies in front.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "state/game.h"
#include "ui/buttons.h"
#include "ui/drawings.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/text_boxes.h"

namespace board {

/// The colours that tell how the game stands.
struct Scheme {
    // Colours the lblGame caption; the one in reds also colours the answer shown after a loss.
    ui::Colour status;
    ui::Colour line;  ///< The separators and the hint frames.
    ui::Colour button;
    // Also fills Shape9, the panel behind the borderless theme box, so the two have to change
    // together.
    ui::Colour textBox;
};

// The controls below start out in this scheme, so a reload also undoes the recolouring done by
// endGame().
inline constexpr Scheme blues{ui::darkBlue, {0x00FF0000}, ui::midBlue, ui::lightBlue};
inline constexpr Scheme greens{{0x0000C000}, {0x0000FF00}, {0x0080FF80}, {0x00C0FFC0}};
// Besides recolouring the board after a loss, its button colour goes behind the strikes.
inline constexpr Scheme reds{{0x000000C0}, {0x000000FF}, {0x008080FF}, {0x00C0C0FF}};

inline constexpr ui::Colour lightGrey{0x00E0E0E0};
inline constexpr ui::Colour darkWood{0x00000040};
inline constexpr ui::Colour brown{0x00004080};
inline constexpr ui::Colour orangeBrown{0x000040C0};
inline constexpr ui::Colour olive{0x0000C0C0};

/// One character of the phrase. The label is visible once it has been guessed, and the underline
/// whenever there is something to guess.
struct Slot {
    // Gets its caption while still hidden; reveal() compares that caption with the guess and turns
    // the label visible.
    ui::Label lblLetter;
    // Second, and so in front: it runs at top + 480, within the label's height of 495, where the
    // white background would otherwise cover it.
    ui::Line lnLetter;
};

/// The label is empty until it takes a wrong guess.
struct StrikeBox {
    // The caption is the sole record of a strike: isFilled() reads it to find the next free box
    // and to decide which parts of the figure show.
    ui::Label lblStrike;
    ui::Shape border;
};

// clang-format off
inline Slot makeSlot(ui::Frame& frame, int index) {
    const std::string number = std::to_string(index + 1);
    // Twelve slots to a row. Index 13 falls in column 1 of row 1: left is 480 + 600 = 1080, top is
    // 1440 + 720 = 2160, and the underline runs at 2640.
    const int left = 480 + 600 * (index % 12);
    const int top = 1440 + 720 * (index / 12);
    return {{frame, {.name = "lblLetter" + number, .box = {left, top, 495, 495}, .font = ui::calibri(21.75),
                     .align = ui::Align::Centre, .background = ui::white, .visible = false}},
            {frame, {.name = "lnLetter" + number, .from = {left, top + 480}, .to = {left + 480, top + 480},
                     .width = 2, .visible = false}}};
}

inline StrikeBox makeStrikeBox(ui::Frame& frame, int index) {
    const std::string number = std::to_string(index + 1);
    // Index 7 starts at 120 + 5040 = 5160 and ends at 5775, just inside Frame3, which is 5895
    // wide.
    const ui::Box box{120 + 720 * index, 240, 615, 735};
    return {{frame, {.name = "lblStrike" + number, .box = box, .font = ui::calibri(27.75),
                     .align = ui::Align::Centre, .background = lightGrey}},
            {frame, {.name = "Shape" + number, .box = box}}};
}

// Hidden until showStep() asks for it. A hint is declared before the control that it surrounds and
// is slightly larger, so the control covers all but the rim.
inline ui::Shape::Design hintFrame(const char* name, ui::Box box) {
    return {.name = name, .box = box, .border = blues.line, .borderWidth = 5, .visible = false};
}

// Hidden until drawFigure() finds the matching strike box filled.
inline ui::Line::Design limb(const char* name, ui::Point from, ui::Point to) {
    return {.name = name, .from = from, .to = to, .width = 2, .visible = false};
}

// Holds the controls and their starting state; BoardWindow adds the behaviour. Member order
// matters twice: it sets what lies in front, and a frame must be constructed before the controls
// that take a reference to it.
struct BoardControls : ui::Form {
    explicit BoardControls(ui::Desktop& desktop)
        : Form{desktop, {.name = "frmPatibul", .caption = U"PATIBUL Celestra", .size = {12030, 6120}}} {
        // The body runs after all members have been constructed, so these pointers refer to
        // finished controls.
        setTabOrder({&cmdOk, &txtLetter, &cmdConfirm, &cmdNewGame, &cmdGame, &txtTheme, &cmdImitacion});
    }

    ui::Menu mnuMenu{*this, "mnuMenu", U"Menu"};
    ui::MenuEntry mnuMenuNew{mnuMenu, {.name = "mnuMenuNew", .caption = U"Nuevo Juego", .shortcut = "F2"}};
    // Its check mark mirrors game_.showSteps, which lives outside the form; onLoad() sets it again
    // after a reload.
    ui::MenuEntry mnuMenuLessons{mnuMenu, {.name = "mnuMenuLessons", .caption = U"Señalar Pasos",
                                           .shortcut = "F3"}};
    ui::MenuEntry mnuMenuBack{mnuMenu, {.name = "mnuMenuBack", .caption = U"Reelegir Turnos"}};
    ui::MenuEntry mnuMenuExit{mnuMenu, {.name = "mnuMenuExit", .caption = U"Salir"}};
    ui::Menu mnuHelp{*this, "mnuHelp", U"Ayuda"};
    ui::MenuEntry mnuHelpAyuda{mnuHelp, {.name = "mnuHelpAyuda", .caption = U"Ver la Ayuda",
                                         .shortcut = "F1"}};
    ui::MenuEntry mnuHelpAbout{mnuHelp, {.name = "mnuHelpAbout", .caption = U"Acerca de Patibul"}};

    // The separators between the frames.
    ui::Line Line1{*this, {.name = "Line1", .from = {3600, 5760}, .to = {3600, 240}, .colour = blues.line,
                           .width = 5}};
    ui::Line Line2{*this, {.name = "Line2", .from = {120, 1320}, .to = {11880, 1320}, .colour = blues.line,
                           .width = 5}};

    // Where a guess is typed and sent.
    ui::Frame Frame5{*this, {.name = "Frame5", .box = {120, 120, 3375, 1095}}};
    // Surrounds txtLetter: it begins 30 further left and 45 higher, and ends 45 further right and
    // 20 lower.
    ui::Shape shpPaso3{Frame5, hintFrame("shpPaso3", {120, 195, 1155, 800})};
    ui::Shape shpPaso4{Frame5, hintFrame("shpPaso4", {1320, 195, 1905, 800})};
    // Takes one character because guessFrom() accepts exactly one. It is enabled by startGame()
    // and disabled again by endGame().
    ui::TextBox txtLetter{Frame5, {.name = "txtLetter", .box = {150, 240, 1080, 735},
                                   .font = ui::calibri(27.75), .align = ui::Align::Centre,
                                   .background = blues.textBox, .maxLength = 1, .enabled = false}};
    // permitGuess() enables this while the letter box holds a valid guess.
    ui::Button cmdOk{Frame5, {.name = "cmdOk", .box = {1360, 240, 1815, 735}, .caption = U"OK",
                              .font = ui::calibri(15.75), .background = blues.button, .enabled = false}};

    // The wrong guesses.
    ui::Frame Frame3{*this, {.name = "Frame3", .box = {3720, 120, 5895, 1095}, .caption = U"STRIKES:",
                             .font = ui::calibri(9.75)}};
    // Seven boxes match the seven parts in drawFigure(), and the eighth loses the game. Changing
    // the count means changing that list too.
    std::array<StrikeBox, 8> strikeBoxes =
        ui::arrayOf<8>([this](int index) { return makeStrikeBox(Frame3, index); });

    // Whose turn it is.
    ui::Frame Frame4{*this, {.name = "Frame4", .box = {9720, 120, 2175, 1095}, .caption = U"TURNO:",
                             .font = ui::calibri(9.75)}};
    ui::Label lblPlayer{Frame4, {.name = "lblPlayer", .box = {120, 360, 1935, 495}, .caption = U"LIBRE",
                                 .font = ui::calibri(24, ui::Emphasis::Italic), .align = ui::Align::Centre}};

    // The gallows and the figure.
    ui::Frame Frame1{*this, {.name = "Frame1", .box = {120, 1440, 3375, 4335}}};
    ui::Line prt2{Frame1, limb("prt2", {2280, 1440}, {2280, 2280})};  // body
    // Both legs end at 3480, the top edge of prt8, so the figure stands on the block until it
    // drops.
    ui::Line prt6{Frame1, limb("prt6", {2280, 2280}, {2400, 3480})};  // right leg
    ui::Line prt5{Frame1, limb("prt5", {2280, 2280}, {2160, 3480})};  // left leg
    ui::Line prt4{Frame1, limb("prt4", {2280, 1440}, {2520, 2400})};  // right arm
    ui::Line prt3{Frame1, limb("prt3", {2280, 1440}, {2040, 2400})};  // left arm
    ui::Shape Shape80{Frame1, {.name = "Shape80", .box = {240, 3720, 2895, 255},  // ground
                               .fill = brown, .borderWidth = 2}};
    // Visible from the start, unlike the figure; drawFigure() hides it once the last strike box is
    // filled.
    ui::Shape prt8{Frame1, {.name = "prt8", .box = {2040, 3480, 495, 375},  // block under the feet
                            .fill = orangeBrown, .borderWidth = 2}};
    ui::Line lnPalo1{Frame1, {.name = "lnPalo1", .from = {1200, 960}, .to = {1680, 480},  // brace
                              .colour = darkWood, .width = 7}};
    ui::Shape Shape10{Frame1, {.name = "Shape10", .box = {1080, 360, 135, 3495},  // post
                               .fill = darkWood, .borderWidth = 2}};
    ui::Shape Shape11{Frame1, {.name = "Shape11", .box = {1200, 360, 1215, 135},  // beam
                               .fill = darkWood, .borderWidth = 2}};
    // Ends at 840, where the head begins. lose() lowers this end by as much as the head, so the
    // two stay joined.
    ui::Line LnSoga{Frame1, {.name = "LnSoga", .from = {2280, 360}, .to = {2280, 840},  // rope
                             .colour = olive, .width = 5}};
    // Declared after the body: its white fill reaches down to 1455 and covers the top of the body
    // line, which starts at 1440.
    ui::Shape prt1{Frame1, {.name = "prt1", .box = {1920, 840, 735, 615},  // head
                            .outline = ui::Outline::Circle, .fill = ui::white, .borderWidth = 2,
                            .visible = false}};
    // In front of the head, whose fill would hide it. It is the seventh part to appear, and lose()
    // changes its caption.
    ui::Label prt7{Frame1, {.name = "prt7", .box = {2040, 960, 495, 375}, .caption = U"- -",  // face
                            .font = ui::comicSansBold(12), .align = ui::Align::Centre, .visible = false}};

    // The theme, the phrase and the state of the game.
    ui::Frame Frame2{*this, {.name = "Frame2", .box = {3720, 1440, 8175, 4335}}};
    ui::Label lblTheme{Frame2, {.name = "lblTheme", .box = {240, 240, 1095, 495}, .caption = U"Tema:",
                                .font = ui::calibri(20.25)}};
    // Extends beyond txtTheme to behind cmdConfirm, so that both appear to sit in one field.
    ui::Shape Shape9{Frame2, {.name = "Shape9", .box = {1320, 300, 6615, 420},  // panel behind the theme
                              .fill = blues.textBox}};
    // In front of Shape9 but behind the text box and its button, so its border stays visible
    // around the panel.
    ui::Shape shpPaso2{Frame2, hintFrame("shpPaso2", {1280, 250, 6705, 510})};
    // layOutPhrase() writes game_.wordTheme here on every tick unless that is empty; with an empty
    // theme, typed text stays.
    ui::TextBox txtTheme{Frame2, {.name = "txtTheme", .box = {1440, 310, 5655, 390},
                                  .font = ui::calibri(15.75), .background = blues.textBox, .border = false}};
    ui::Button cmdConfirm{Frame2, {.name = "cmdConfirm", .box = {7200, 360, 615, 300}, .caption = U"OK",
                                   .font = ui::calibri(12), .background = blues.button, .enabled = false}};
    ui::Line Line3{Frame2, {.name = "Line3", .from = {120, 840}, .to = {8040, 840}}};  // below the theme
    ui::Label lblRe{Frame2, {.name = "lblRe", .box = {240, 840, 1455, 375}, .caption = U"RESPUESTA:",
                             .font = ui::calibri(14.25), .colour = reds.status, .visible = false}};
    // layOutPhrase() keeps the answer in here throughout the game; only lose() makes it visible.
    ui::Label lblWords{Frame2, {.name = "lblWords", .box = {1680, 840, 6255, 375},  // the answer
                                .font = ui::calibri(14.25), .colour = reds.status, .visible = false}};
    // One slot for each character that a phrase may have. layOutPhrase() indexes it with at(),
    // which throws for a longer phrase.
    std::array<Slot, state::longestPhrase> phraseSlots =
        ui::arrayOf<state::longestPhrase>([this](int index) { return makeSlot(Frame2, index); });
    // More than a display: showStep() recognises a finished game by this caption.
    ui::Label lblGame{Frame2, {.name = "lblGame", .box = {120, 3600, 4335, 615},
                               .caption = U"NUEVO JUEGO >>>",
                               .font = ui::calibri(27.75, ui::Emphasis::Italic), .colour = blues.status}};

    // Three buttons on one spot, of which one is visible at a time.
    ui::Shape shpPaso1{Frame2, hintFrame("shpPaso1", {4880, 3680, 3105, 510})};
    // Gives way in startGame() to one of the two new-game buttons, and returns with the next load.
    ui::Button cmdGame{Frame2, {.name = "cmdGame", .box = {4920, 3720, 3015, 420}, .caption = U"JUGAR",
                                .font = ui::calibri(14.25)}};
    ui::Button cmdImitacion{Frame2, {.name = "cmdImitacion", .box = {4920, 3720, 3015, 420},
                                     .caption = U"NUEVO JUEGO", .font = ui::calibri(14.25), .visible = false}};
    // Belongs to the form, not to Frame2, so its place includes the frame's origin: 3720 + 4920 =
    // 8640 and 1440 + 3720 = 5160, the same spot as the other two.
    ui::Button cmdNewGame{*this, {.name = "cmdNewGame", .box = {8640, 5160, 3015, 420},
                                  .caption = U"NUEVO JUEGO", .font = ui::calibri(14.25), .visible = false}};

    // Never shown: every character that has been guessed in this game.
    ui::TextBox txtAlfa{*this, {.name = "txtAlfa", .box = {1560, 5760, 3735, 195}, .visible = false}};

    // This and the next three timers poll, so changes made to the shared game by other windows
    // reach the board without a call.
    ui::Timer tmrWord{*this, std::chrono::milliseconds{10}};
    ui::Timer tmrPermit{*this, std::chrono::milliseconds{10}};
    ui::Timer tmrPatibul{*this, std::chrono::milliseconds{10}};
    ui::Timer tmrPlay{*this, std::chrono::milliseconds{10}};
    // Each tick draws the current hint before choosing the next, so a stage chosen there shows one
    // tick later, after about 100 ms.
    ui::Timer tmrPasos{*this, std::chrono::milliseconds{100}};
};
// clang-format on

}  // namespace board
