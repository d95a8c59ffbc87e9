#pragma once

#include <utility>

#include "board/board_window.h"
#include "phrase/phrase_window.h"
#include "setup/information_windows.h"
#include "setup/players_window.h"
#include "setup/splash_window.h"
#include "state/game.h"
#include "ui/desktop.h"

namespace app {

/// The whole game: the shared state and the six windows, each introduced to those that it opens.
struct Program {
    explicit Program(phrase::Surroundings surroundings = {})
        : frmWord{desktop, game, frmPatibul, std::move(surroundings)} {
        frmPatibul.meet({&frmWord, &frmMenu, &frmAyuda, &frmAcerca});
    }

    ui::Desktop desktop;
    state::Game game;

    board::BoardWindow frmPatibul{desktop, game};
    phrase::PhraseWindow frmWord;
    setup::PlayersWindow frmMenu{desktop, game, frmPatibul};
    setup::SplashWindow frmInicio{desktop, frmMenu};
    setup::HelpWindow frmAyuda{desktop};
    setup::AboutWindow frmAcerca{desktop};
};

}  // namespace app
