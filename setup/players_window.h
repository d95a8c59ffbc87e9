/*
 * Lays out the question of how many will play and declares the window that acts on the answer. The
 * form supplies the options, a box for larger counts and a timer; the window reads them, writes
 * the count into the shared game state and hands over to the board. It holds the game and the
 * board window by reference, so both must outlive it.
 */
#pragma once

#include <chrono>
#include <optional>

#include "state/game.h"
#include "ui/buttons.h"
#include "ui/label.h"
#include "ui/text_boxes.h"
#include "ui/window.h"

namespace setup {

// clang-format off
inline ui::Button::Design playersOption(const char* name, ui::Box box, const char32_t* caption) {
    return {.name = name, .box = box, .caption = caption, .font = ui::calibri(15.75),
            .background = ui::lightBlue};
}

struct PlayersControls : ui::Form {
    explicit PlayersControls(ui::Desktop& desktop)
        : Form{desktop, {.name = "frmMenu", .caption = U"INICIO: PATIBUL Celestra", .size = {4935, 4920}}} {
        // The selection after this gives the form a valid choice even when there is no earlier
        // count to restore.
        setTabOrder({&Option2, &Option3, &cmdOk, &Option4, &txtCant, &Option1});
        Option1.select();
    }

    // "4+" hides Label2 while it is wide. Narrowed, it is hidden in turn by txtCant.
    static constexpr ui::Box wide{360, 3000, 4215, 465};
    // Keeps the right edge of `wide`: 4080 + 495 and 360 + 4215 are both 4575. txtCant has the
    // same left, top and width and is 30 taller, so it covers the narrowed option whole.
    static constexpr ui::Box narrow{4080, 3000, 495, 465};

    ui::Label Label1{*this, {.name = "Label1", .box = {120, 120, 4815, 855},
                             .caption = U"¿Cuántos jugadores jugarán a decir letras?",
                             .font = ui::calibri(18.75), .align = ui::Align::Centre, .wraps = true}};
    ui::Label Label2{*this, {.name = "Label2", .box = {360, 3000, 3735, 495},
                             .caption = U"Anote la cantidad de jugadores:", .font = ui::calibri(14.25)}};
    // Counts as one player in chosenCount().
    ui::Option Option1{*this, playersOption("Option1", {360, 1200, 4215, 465}, U"LIBRE")};
    ui::Option Option2{*this, playersOption("Option2", {360, 1800, 4215, 465}, U"2")};
    ui::Option Option3{*this, playersOption("Option3", {360, 2400, 4215, 465}, U"3")};
    ui::Option Option4{*this, playersOption("Option4", wide, U"4+")};
    ui::TextBox txtCant{*this, {.name = "txtCant", .box = {4080, 3000, 495, 495}, .text = U"4",
                                .font = ui::calibri(14.25), .align = ui::Align::Centre,
                                .background = ui::lightBlue, .visible = false}};
    ui::Button cmdOk{*this, {.name = "cmdOk", .box = {360, 3720, 4215, 495}, .caption = U"CONTINUAR>>>",
                             .font = ui::calibri(12), .background = ui::darkBlue}};

    // Drives storeCount(), which is how typed text is noticed: txtCant has no change handler of
    // its own.
    ui::Timer tmrPlayers{*this, std::chrono::milliseconds{10}};
};
// clang-format on

/// Asks how many players there are, and then opens the board.
class PlayersWindow final : public ui::WindowOf<PlayersControls> {
public:
    PlayersWindow(ui::Desktop& desktop, state::Game& game, ui::Window& frmPatibul)
        : WindowOf{desktop}, game_{game}, frmPatibul_{frmPatibul} {}

private:
    void onLoad() override;
    void preselect();
    void arrangeCountBox();
    // Falls through to the text box when none of the first three options is selected. Empty if the
    // number typed there does not fit in 16 bits.
    [[nodiscard]] std::optional<int> chosenCount() const;
    void storeCount();
    void openBoard();

    state::Game& game_;
    ui::Window& frmPatibul_;
};

}  // namespace setup
