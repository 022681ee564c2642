#include "AfterFirstFrame.h"
#include "CommandLine.h"
#include "PlayerLanguage.h"
#include "Startup.h"
#include "services/BestScoreRecord.h"
#include "services/ClockRandomSource.h"
#include "services/DesktopLinkOpener.h"
#include "services/ProgramFolder.h"
#include "services/SettingsFileStore.h"
#include "services/SdlClipPlayer.h"
#include "services/Services.h"
#include "services/WaveLoader.h"
#include "ui/Design.h"
#include "ui/MainWindow.h"

#include "InstallLayout.h"
#include "Version.h"

#include <QIcon>

int main(int argc, char** argv)
{
    PlayerLanguage language;
    if (const auto status = answerOwnOptions(argc, argv, language))
        return *status;
    const auto application = openDisplay(argc, argv, language);
    if (!application)
        return 1;
    language.install();
    // A mistyped option would otherwise be ignored without a word; 2 is what GNU programs end with.
    if (!onlyToolkitOptionsLeft(argc, argv, language))
        return 2;
    QGuiApplication::setDesktopFileName(QString::fromLatin1(orvane::kApplicationId));

    // Before the player, which may still be reading the clips from it as the game ends.
    const auto clipFolder = findClipFolder(findProgramFolder(), orvane::kClipsFromProgram);
    SettingsFileStore store;
    BestScoreRecord record;
    ClockRandomSource random;
    SdlClipPlayer speaker;
    DesktopLinkOpener links;
    Services services{speaker, random, store, record, links,
                      [&clipFolder](const std::string& file) { return loadWave(clipFolder, file); }};

    MainWindow window(services);
    design::centreOver(&window, nullptr);
    // The desktop frames the window as it shows: centred again then, its frame counted.
    new AfterFirstFrame(window, [&window] { design::centreOver(&window, nullptr); });
    // The desktop entry names the installed icon, which a desktop shows for the game from the
    // start. The windows then carry the same drawing compiled in, at its two sizes: no icon
    // theme is searched, and nothing is decoded for it before the first frame.
    new AfterFirstFrame(window, [] {
        QIcon icon;
        for (const char* file : {":/pictures/cherries.png", ":/pictures/cherries@2x.png"})
            icon.addPixmap(design::readPicture(QLatin1String(file)));
        QApplication::setWindowIcon(icon);
    });
    // The sound device opens once the window is on screen, and the clips are read as it opens:
    // loading SDL, reading the files and reaching the sound server then leave the first frame
    // alone. A play made meanwhile waits for the opening.
    new AfterFirstFrame(window, [&speaker] { speaker.openInBackground(); });
    window.show();
    return QApplication::exec();
}
