/*
 * Lets a player type a secret phrase with on-screen keys or draw one from the catalogue, then
 * hands it to the board. The phrase stays in the text box until commit() stores it in the shared
 * game, unloads this window and enables the board again. A drawn theme, however, goes into the
 * game at once.
 */
#include "phrase/phrase_window.h"

#include <algorithm>

namespace phrase {

void PhraseWindow::onLoad() {
    connectHandlers();
    showMessage(ui::MessageIcon::Information, U"Word Secret", U"QUE NADIE VEA SU FRASE O PALABRA");
}

void PhraseWindow::connectHandlers() {
    auto& c = controls();
    for (std::size_t index = 0; index < c.keys.size(); ++index) {
        c.keys[index].onClick = [this, index] { type(keyCharacters[index]); };
    }
    c.cmdSpace.onClick = [this] { type(U' '); };
    c.cmdBack.onClick = [this] { eraseLast(); };
    c.cmdClean.onClick = [this] { clear(); };
    c.Timer1.onTick = [this] { showLength(); };

    c.Option1.onClick = [this] { choosePersonal(); };
    c.Option2.onClick = c.cmdOther.onClick = [this] { drawPhrase(); };
    c.Check1.onClick = [this] { hideUnlessVisible(); };
    c.cmdOk.onClick = [this] { commit(); };
}

void PhraseWindow::type(char32_t character) {
    auto& c = controls();
    c.txtWord.setText(c.txtWord.text() + character);
    c.cmdSpace.setEnabled(true);
}

void PhraseWindow::eraseLast() {
    std::u32string phrase = controls().txtWord.text();
    // The last character goes through clear() instead, so that the space key is disabled along
    // with it.
    if (phrase.size() > 1) {
        phrase.pop_back();
        controls().txtWord.setText(phrase);
    } else {
        clear();
        surroundings_.beep();
    }
}

/// An empty box takes no space, so every phrase has something in it to guess.
void PhraseWindow::clear() {
    controls().txtWord.setText(U"");
    controls().cmdSpace.setEnabled(false);
}

void PhraseWindow::showLength() {
    const int length = static_cast<int>(controls().txtWord.text().size());
    controls().lblLettersLimit.setCaption(U"CARACTERES: " + ui::decimal(length) + U"/36");
}

void PhraseWindow::choosePersonal() {
    auto& c = controls();
    c.Check1.setEnabled(false);
    c.cmdOther.setEnabled(false);
    // Emptied before the blackout is lifted, so a drawn phrase never comes into view.
    clear();
    c.txtWord.setBlackedOut(false);
}

void PhraseWindow::drawPhrase() {
    auto& c = controls();
    c.Check1.setEnabled(true);
    c.cmdOther.setEnabled(true);
    // Comes before the new text, which is therefore hidden from the start unless Check1 is
    // checked.
    hideUnlessVisible();

    const Entry& entry = entryAt(surroundings_.chance());
    c.txtWord.setText(entry.phrase);
    game_.wordTheme = entry.theme;
}

void PhraseWindow::hideUnlessVisible() {
    controls().txtWord.setBlackedOut(!controls().Check1.isChecked());
}

void PhraseWindow::commit() {
    const std::u32string& phrase = controls().txtWord.text();
    if (phrase.empty()) {
        showMessage(ui::MessageIcon::Critical, U"INVALIDO", U"Escriba una frase o palabra para jugar.");
        return;
    }

    // The reference points into the text box, so the phrase is copied and counted before unload().
    game_.secretWord = phrase;
    // "FILETE Y SALSA" has 14 characters and 2 spaces, which leaves 12 to guess.
    game_.wordLetters = static_cast<int>(std::ssize(phrase) - std::ranges::count(phrase, U' '));
    unload();
    frmPatibul_.setEnabled(true);
    frmPatibul_.show();
}

}  // namespace phrase
