/*
 * Creates the toolkit first, then shows frmInicio and runs the desktop.
 */
#include "app/program.h"
#include "ui/toolkit.h"

int main() {
    const ui::Toolkit toolkit;
    app::Program program;
    program.frmInicio.show();
    return program.desktop.run();
}
