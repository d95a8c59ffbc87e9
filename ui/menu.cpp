/*
 * Adds menus and entries to a form's menu bar, and has the form obey an entry's handler when Qt
 * triggers it.
 */
#include "ui/menu.h"

#include <QMenu>
#include <QMenuBar>

#include "ui/qt.h"

namespace ui {

Menu::Menu(Form& form, const std::string& name, std::u32string_view caption)
    : form_{form}, menu_{form.menuBar().addMenu(toQt(caption))} {
    menu_->setObjectName(QString::fromStdString(name));
}

MenuEntry::MenuEntry(Menu& menu, const Design& design)
    : action_{menu.menu_->addAction(toQt(design.caption))} {
    action_->setObjectName(QString::fromStdString(design.name));
    action_->setShortcut(QKeySequence::fromString(QString::fromStdString(design.shortcut)));
    // A held shortcut key triggers the entry once.
    action_->setAutoRepeat(false);
    // onClick is read at the moment of the trigger, so it can be assigned after construction.
    QObject::connect(action_, &QAction::triggered, action_,
                     [this, &form = menu.form_] { form.obey(onClick); });
}

void MenuEntry::setChecked(bool checked) {
    action_->setCheckable(true);
    action_->setChecked(checked);
}

}  // namespace ui
