#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an action once, right after the window's first frame has been painted.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget& window, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> action_;
};
