// The least that a Qt program of the board's size costs, for scripts/bench to compare the game with.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int main(int argc, char** argv) {
    const QApplication application{argc, argv};
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(802, 408);
    QLineEdit box{&window};
    QPushButton button{"OK", &window};
    button.move(200, 0);
    QTimer timer;
    timer.start(10);
    window.show();
    return QApplication::exec();
}
