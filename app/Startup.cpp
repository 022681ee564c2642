#include "Startup.h"

#include "PlayerLanguage.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kNoDisplay = QT_TRANSLATE_NOOP(
    "Startup", "Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.\n");

// The line said when there is no display, in the player's language, ready before the toolkit
// connects: a failed connection ends the program from within the toolkit.
QByteArray& noDisplayLine()
{
    static QByteArray line;
    return line;
}

// What the toolkit says while it connects, held back: shown as it was when the connection
// succeeds, replaced by our one line when it fails.
std::vector<std::string>& heldMessages()
{
    static std::vector<std::string> messages;
    return messages;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine().constData(), stderr);
        _exit(EXIT_FAILURE);
    }
    heldMessages().push_back(qFormatLogMessage(type, context, message).toStdString());
}

// The toolkit's options name a platform or a display as its variables do; it takes them with one
// dash or two.
bool desktopNamed(int argc, char** argv)
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.substr(0, 2) == "--")
            option.remove_prefix(1);
        if ((option == "-platform" || option == "-display") && *argv[i + 1])
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const PlayerLanguage& language)
{
    noDisplayLine() = language.translate("Startup", kNoDisplay).toUtf8();
    if (!desktopNamed(argc, argv)) {
        std::fputs(noDisplayLine().constData(), stderr);
        return nullptr;
    }
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const std::string& message : heldMessages())
        std::fprintf(stderr, "%s\n", message.c_str());
    heldMessages().clear();
    return application;
}
