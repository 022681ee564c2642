#include "ScreenFirstClipPlayer.h"

#include <QApplication>
#include <QWidget>

void ScreenFirstClipPlayer::play(const Clip& clip, PlayMode mode)
{
    if (mode == PlayMode::Async) {
        speaker_.play(clip, mode);
        return;
    }
    // repaint() paints and flushes at once, without handling any other event.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
    speaker_.play(clip, mode);
    staleInput_.dropWaitingInput();
}
