#include "AfterFirstFrame.h"
#include "CommandLine.h"
#include "PlayerLanguage.h"
#include "Startup.h"
#include "services/BestScoreRecord.h"
#include "services/ClockRandomSource.h"
#include "services/DesktopLinkOpener.h"
#include "services/ProgramFolder.h"
#include "services/QtSettingsStore.h"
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
    // The desktop entry and the installed icon share this name; the compiled-in picture stands
    // in when the game runs from its build folder.
    const QString applicationId = QString::fromLatin1(orvane::kApplicationId);
    QGuiApplication::setDesktopFileName(applicationId);
    QApplication::setWindowIcon(QIcon::fromTheme(applicationId,
                                                 QIcon(QStringLiteral(":/pictures/cherries.png"))));

    QtSettingsStore store;
    BestScoreRecord record;
    ClockRandomSource random;
    SdlClipPlayer speaker;
    DesktopLinkOpener links;
    const auto clipFolder = findClipFolder(findProgramFolder(), orvane::kClipsFromProgram);
    Services services{speaker, random, store, record, links,
                      [&clipFolder](const std::string& file) { return loadWave(clipFolder, file); }};

    MainWindow window(services);
    design::centreOver(&window, nullptr);
    // The desktop frames the window as it shows: centred again then, its frame counted.
    new AfterFirstFrame(window, [&window] { design::centreOver(&window, nullptr); });
    // The sound device opens once the window is on screen: loading SDL and reaching the sound
    // server then leave its first frame alone. A click before that plays silently.
    new AfterFirstFrame(window, [&speaker] { speaker.openInBackground(); });
    window.show();
    return QApplication::exec();
}
