#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Makes WINDOW the active one, or none of the program's (another application's window) when it
// is null, at once, as the window system does through Qt's platform plugin. The tests stand in
// for the window system here, which QApplication::setActiveWindow is kept for: Qt deprecates it
// as a program's call (QWidget::activateWindow asks the window system, which hands no activation
// to nothing and may take its time).
inline void setActiveWindow(QWidget* window)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

// Shows a window as the active one, as the desktop hands a window to the player; false when it
// did not become active.
inline bool showActive(QWidget& window)
{
    window.show();
    setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}
