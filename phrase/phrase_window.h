#pragma once

#include <functional>
#include <utility>

#include "phrase/catalogue.h"
#include "phrase/phrase_controls.h"
#include "state/game.h"
#include "ui/toolkit.h"
#include "ui/window.h"

namespace phrase {

/// What the window needs from the world outside, where a test can stand in for it.
struct Surroundings {
    std::function<float()> chance = chanceFromClock;
    std::function<void()> beep = ui::beep;
};

/// The window in which the secret phrase is typed or drawn. "OK" is its only way out.
class PhraseWindow final : public ui::WindowOf<PhraseControls> {
public:
    PhraseWindow(ui::Desktop& desktop, state::Game& game, ui::Window& frmPatibul, Surroundings surroundings)
        : WindowOf{desktop}, game_{game}, frmPatibul_{frmPatibul}, surroundings_{std::move(surroundings)} {}

private:
    void onLoad() override;
    void connectHandlers();

    void type(char32_t character);
    void eraseLast();
    void clear();
    void showLength();

    void choosePersonal();
    void drawPhrase();
    void hideUnlessVisible();

    void commit();

    state::Game& game_;
    ui::Window& frmPatibul_;
    Surroundings surroundings_;
};

}  // namespace phrase
