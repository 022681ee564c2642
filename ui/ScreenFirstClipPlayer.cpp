#include "ScreenFirstClipPlayer.h"

#include <QApplication>
#include <QWidget>

void ScreenFirstClipPlayer::loadClips(const ClipReader& read)
{
    speaker_.loadClips(read);
}

void ScreenFirstClipPlayer::play(Sound sound, PlayMode mode)
{
    if (mode == PlayMode::Async) {
        speaker_.play(sound, mode);
        return;
    }
    // repaint() paints and flushes at once, without handling any other event.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
    speaker_.play(sound, mode);
    staleInput_.dropWaitingInput();
}
