// The reference for the game's start-up, memory and idle figures: the least Qt Widgets program
// that shows a window of the game's size.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Orvane"));
    window.setFixedSize(491, 277);
    window.show();
    return QApplication::exec();
}
