/*
 * Turns the selected option into a player count and lets the user go on to the board once that
 * count is allowed. Loading wires the controls and restores the last count. From then on a timer
 * keeps the stored count and the button in step with the options, and a click on the button starts
 * with player 1.
 */
#include "setup/players_window.h"

#include "setup/read_count.h"
#include "ui/text.h"

namespace setup {

void PlayersWindow::onLoad() {
    auto& c = controls();
    for (ui::Option* option : {&c.Option1, &c.Option2, &c.Option3, &c.Option4}) {
        option->onClick = [this] { arrangeCountBox(); };
    }
    c.tmrPlayers.onTick = [this] { storeCount(); };
    c.cmdOk.onClick = [this] { openBoard(); };
    preselect();
}

void PlayersWindow::preselect() {
    auto& c = controls();
    // Counts of 0 and 1 match no branch and leave Option1 selected, as the form's constructor set
    // it.
    if (game_.playerCount == 2) c.Option2.select();
    if (game_.playerCount == 3) c.Option3.select();
    if (game_.playerCount >= 4) {
        c.Option4.select();
        c.txtCant.setText(ui::decimal(game_.playerCount));
    }
    arrangeCountBox();
}

void PlayersWindow::arrangeCountBox() {
    auto& c = controls();
    const bool typed = c.Option4.isSelected();
    c.Option4.setBox(typed ? PlayersControls::narrow : PlayersControls::wide);
    c.txtCant.setVisible(typed);
}

std::optional<int> PlayersWindow::chosenCount() const {
    const auto& c = controls();
    if (c.Option1.isSelected()) return 1;
    if (c.Option2.isSelected()) return 2;
    if (c.Option3.isSelected()) return 3;
    return readCount(c.txtCant.text());
}

/// The count and the button change together, so a click always continues with the count that allowed it.
void PlayersWindow::storeCount() {
    const std::optional<int> count = chosenCount();
    // Typing 40000 gives no count, so the old one stays and the button is disabled.
    if (count) game_.playerCount = *count;
    // With "4+", a typed 2 or 3 passes too, but 1 does not.
    const int fewest = controls().Option4.isSelected() ? 2 : 1;
    controls().cmdOk.setEnabled(count && *count >= fewest && *count <= state::mostPlayers);
}

void PlayersWindow::openBoard() {
    game_.currentPlayer = 1;
    frmPatibul_.show();
    unload();
}

}  // namespace setup
