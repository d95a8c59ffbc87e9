// The phrase window as it looks at every opening. What is declared later lies in front.
#pragma once

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "state/game.h"
#include "ui/buttons.h"
#include "ui/drawings.h"
#include "ui/label.h"
#include "ui/text.h"
#include "ui/text_boxes.h"

namespace phrase {

// clang-format off
inline constexpr std::u32string_view keyCharacters = U"1234567890"
                                                     U"QWERTYUIOP"
                                                     U"ASDFGHJKLÑ"
                                                     U"ZXCVBNM";

// The index picks both the character and the place. Index 29, "Ñ", lands in column 9 of row 2, at
// 240 + 4320 = 4560 and 240 + 720 = 960.
inline ui::Button makeKey(ui::Frame& frame, int index) {
    const std::u32string character{keyCharacters.at(static_cast<std::size_t>(index))};
    return {frame, {.name = "cmd" + ui::utf8(character),
                    .box = {240 + 480 * (index % 10), 240 + 360 * (index / 10), 495, 375},
                    .caption = character, .font = ui::sansSerifBold(12), .background = ui::lightBlue}};
}

// Holds the controls of the phrase window and their starting state, which is that of a personal
// phrase. PhraseWindow connects the handlers after construction.
struct PhraseControls : ui::Form {
    explicit PhraseControls(ui::Desktop& desktop)
        : Form{desktop, {.name = "frmWord", .caption = U"SECRET WORD", .size = {8055, 4350},
                         .kind = ui::WindowKind::Panel}} {
        std::vector<ui::Control*> order;
        // The keys come first, in the order of keyCharacters, so tabbing follows the rows of the
        // keyboard.
        for (ui::Button& key : keys) order.push_back(&key);
        order.insert(order.end(), {&cmdBack, &cmdSpace, &txtWord, &Option1, &Option2, &Check1, &cmdOther,
                                   &cmdOk, &cmdClean});
        setTabOrder(order);
        // No handler is connected yet, so choosePersonal() does not run; Check1 and cmdOther
        // already start disabled to match.
        Option1.select();
    }

    // The edge of the borderless window.
    ui::Shape Shape1{*this, {.name = "Shape1", .box = {0, 0, 8055, 4335}, .borderWidth = 3}};

    // The keyboard.
    ui::Frame Frame2{*this, {.name = "Frame2", .box = {120, 1920, 5415, 2295}}};
    // Key and character share an index, and PhraseWindow relies on that when it connects the
    // clicks.
    std::array<ui::Button, keyCharacters.size()> keys =
        ui::arrayOf<keyCharacters.size()>([this](int index) { return makeKey(Frame2, index); });
    // Continues the fourth key row: its seven letters fill columns 0 to 6, and column 7 starts at
    // 240 + 3360 = 3600. cmdClean follows in column 8.
    ui::Button cmdBack{Frame2, {.name = "cmdBack", .box = {3600, 1320, 495, 375},
                                .glyph = ui::Glyph::LeftArrow, .spokenName = U"Borrar el último carácter",
                                .background = ui::midBlue}};
    ui::Button cmdClean{Frame2, {.name = "cmdClean", .box = {4080, 1320, 975, 375}, .caption = U"LIMPIAR",
                                 .font = ui::sansSerifBold(8.25), .background = ui::midBlue}};
    // Disabled while the phrase is empty; type() enables it and clear() disables it again.
    ui::Button cmdSpace{Frame2, {.name = "cmdSpace", .box = {1200, 1680, 2895, 375},
                                 .spokenName = U"Espacio", .background = ui::lightBlue, .enabled = false}};

    // The phrase and its length.
    ui::Frame Frame1{*this, {.name = "Frame1", .box = {120, 120, 5415, 1815}}};
    ui::Label Label1{Frame1, {.name = "Label1", .box = {120, 120, 3615, 375},
                              .caption = U"INTRODUZCA SU PALABRA O FRASE:", .font = ui::calibri(12)}};
    // The 36 is plain text here and in showLength(), while txtWord takes its limit from
    // longestPhrase. A change to that constant means changing both captions.
    ui::Label lblLettersLimit{Frame1, {.name = "lblLettersLimit", .box = {120, 1320, 2055, 255},
                                       .caption = U"CARACTERES: 0/36", .font = ui::calibri(11.25)}};
    // The limit is also the number of slots on the board, so a phrase within it finds a slot for
    // each character.
    ui::TextArea txtWord{Frame1, {.name = "txtWord", .box = {120, 480, 5175, 855},
                                  .font = ui::calibri(14.25), .maxLength = state::longestPhrase}};

    // Where the phrase comes from.
    ui::Frame Frame3{*this, {.name = "Frame3", .box = {5520, 120, 2415, 4095}, .background = ui::lightBlue}};
    ui::Shape Shape2{Frame3, {.name = "Shape2", .box = {0, 0, 2415, 90},  // hides the blue above the border
                              .fill = ui::white, .border = ui::white}};
    ui::Label Label2{Frame3, {.name = "Label2", .box = {120, 240, 2175, 615},
                              .caption = U"DESEA QUE SU FRASE O PALABRA SEA:", .font = ui::calibri(12),
                              .wraps = true}};
    ui::Line Line1{Frame3, {.name = "Line1", .from = {120, 960}, .to = {2280, 960}}};
    // Selected at every opening. Clicking it empties the phrase and shows the text openly.
    ui::Option Option1{Frame3, {.name = "Option1", .box = {120, 1080, 2175, 375}, .caption = U"PERSONAL",
                                .font = ui::calibri(12)}};
    ui::Option Option2{Frame3, {.name = "Option2", .box = {120, 1560, 1695, 375}, .caption = U"AL AZAR",
                                .font = ui::calibri(12)}};
    // Draws again through the same handler as Option2, and is enabled only while a random phrase
    // is chosen.
    ui::Button cmdOther{Frame3, {.name = "cmdOther", .box = {1800, 1560, 495, 375},
                                 .glyph = ui::Glyph::CircularArrow, .spokenName = U"Otra frase al azar",
                                 .enabled = false}};
    // Applies to random phrases only: unless it is checked, the drawn text is blacked out.
    ui::CheckBox Check1{Frame3, {.name = "Check1", .box = {240, 2040, 1455, 375}, .caption = U"VISIBLE",
                                 .font = ui::calibri(9.75), .background = ui::lightBlue, .enabled = false}};
    ui::Button cmdOk{Frame3, {.name = "cmdOk", .box = {120, 3360, 2175, 495}, .caption = U"OK",
                              .font = ui::sansSerifBold(12), .background = ui::midBlue}};

    // Polling the text spares each handler that changes it from updating the count.
    ui::Timer Timer1{*this, std::chrono::milliseconds{10}};  // refreshes the counter
};
// clang-format on

}  // namespace phrase
