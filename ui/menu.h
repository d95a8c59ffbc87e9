#pragma once

#include <string>
#include <string_view>

#include "ui/form.h"

class QAction;
class QMenu;

namespace ui {

/// One menu of a form's menu bar.
class Menu {
public:
    Menu(Form& form, const std::string& name, std::u32string_view caption);

private:
    friend class MenuEntry;

    Form& form_;
    QMenu* menu_;
};

class MenuEntry {
public:
    struct Design {
        std::string name{};
        std::u32string caption{};
        std::string shortcut{};  ///< The name of a key, such as "F2".
    };

    MenuEntry(Menu& menu, const Design& design);
    MenuEntry(const MenuEntry&) = delete;
    MenuEntry& operator=(const MenuEntry&) = delete;

    void setChecked(bool checked);

    Handler onClick;

private:
    QAction* action_;
};

}  // namespace ui
