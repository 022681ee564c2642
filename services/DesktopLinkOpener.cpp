#include "DesktopLinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLinkOpener::open(const std::string& address)
{
    // A target the desktop cannot open is no concern of the game: the result is dropped.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}
