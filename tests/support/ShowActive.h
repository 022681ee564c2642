#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows a window as the active one, as the desktop hands a window to the player; false when it
// did not become active.
inline bool showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}
