#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QString>

#include <vector>

#include <unistd.h>

// Settings files a player may be left with, damaged, odd or edited by hand, and the record each
// holds. The record tests read every one through the settings store, a test shows every one in
// the main window, and the damaged-settings script starts the game on every one at once (the
// files written by settings_case_files).
struct SettingsFileCase
{
    QByteArray name; // a folder name too: letters, digits and dashes
    QByteArray content;
    double score;
    QString holder;
    // A line the settings library would drop, or a file too large to be one: a new record's
    // write first moves it aside whole.
    bool damaged;
    // When larger than the content: the file's size, the rest a hole that reads as zeros.
    qint64 size = 0;
    // Links, relative to the settings folder: the settings file itself (its content is then
    // written where it leads), and the first name of a damaged copy (leading nowhere).
    QByteArray fileLink = {};
    QByteArray copyLink = {};
};
Q_DECLARE_METATYPE(SettingsFileCase)

// Makes the settings file of a case at the given path; false when it cannot.
inline bool writeSettingsFileCase(const SettingsFileCase& file, const QString& fileName)
{
    const QDir folder = QFileInfo(fileName).dir();
    const QString written = file.fileLink.isEmpty() ? fileName : folder.filePath(QString::fromLatin1(file.fileLink));
    QFile settings(written);
    if (!QDir().mkpath(QFileInfo(written).path()) || !settings.open(QIODevice::WriteOnly)
        || settings.write(file.content) != file.content.size() || (file.size > 0 && !settings.resize(file.size)))
        return false;
    const auto link = [&fileName](const QByteArray& target, const QString& name) {
        return target.isEmpty() || ::symlink(target.constData(), QFile::encodeName(name).constData()) == 0;
    };
    return link(file.fileLink, fileName) && link(file.copyLink, fileName + QStringLiteral(".damaged"));
}

inline std::vector<SettingsFileCase> settingsFileCases()
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 73 + 11) % 256));
    const QByteArray record = "[Settings]\nHautScore=9000\nNomScore=Alice\n";
    const QString alice = QStringLiteral("Alice");

    return {
        {"empty", "", 0, "", false},
        {"binary-garbage", garbage, 0, "", true},
        {"truncated-line", "[Settings]\nHautScore=15", 15, "", false},
        {"truncated-section", "[Sett", 0, "", true},
        {"text-after-header", "[Settings]x\nHautScore=9000\nNomScore=Alice\n", 9000, alice, true},
        {"score-1e400", "[Settings]\nHautScore=1e400\nNomScore=Trop\n", 0, "Trop", false},
        {"score-minus-zero", "[Settings]\nHautScore=-0\nNomScore=Zero\n", 0, "Zero", false},
        {"score-1e-300", "[Settings]\nHautScore=1e-300\nNomScore=Minuscule\n", 1e-300, "Minuscule", false},
        {"score-10000-digits", "[Settings]\nHautScore=" + QByteArray(10000, '9') + "\n", 0, "", false},
        {"score-typed-value", "[Settings]\nHautScore=@Variant(\\0\\0\\0\\x7f)\nNomScore=Alice\n", 0, alice, false},
        {"name-100kB", "[Settings]\nHautScore=7\nNomScore=" + QByteArray(100000, 'n') + "\n", 7,
         QString(100000, QLatin1Char('n')), false},
        // Quotes pair up and are not part of the text, as the settings library reads them.
        {"name-markup", "[Settings]\nHautScore=3\nNomScore=<b>Bob</b><img src=\"x\"> & <a href=\"y\">z</a>\n", 3,
         "<b>Bob</b><img src=x> & <a href=y>z</a>", false},
        {"name-control-characters", "[Settings]\nHautScore=3\nNomScore=a\001\033[31mb\177\\0\\x1b\n", 3,
         QStringLiteral("a\001\033[31mb\177") + QChar(0) + QChar(0x1b), false},
        {"name-unquoted-comma", "[Settings]\nHautScore=9000\nNomScore=Bob, Alice\n", 9000, "Bob, Alice", false},
        // Lines a player or another program adds: comments, blank lines, sections and keys the
        // game does not know. The library reads past them, and they stay as they are.
        {"comment-lines", "# a note\n; another\n\n[Settings]\n  # inside\nHautScore=9000\n;x=1\nNomScore=Alice\n", 9000,
         alice, false},
        // A line starting with "#" is one without a key to the library: a quote left open on it
        // joins the lines below, and the record with them.
        {"comment-with-open-quote", "# it's \"quoted\n" + record, 9000, alice, true},
        // From a semicolon on the library reads no more of a line: a quote after it opens nothing.
        {"comment-with-quote-after-semicolon", "# note; it's \"x\n" + record, 9000, alice, false},
        {"unknown-section-and-keys", "[Affichage]\nTheme=sombre\n\n[Settings]\nHautScore=9000\nCouleur=2\nNomScore=Alice\n",
         9000, alice, false},
        {"byte-order-mark-and-windows-line-ends",
         "\xEF\xBB\xBF[Settings]\r\nHautScore=9000\r\nNomScore=Alice\r\n", 9000, alice, true},
        // A damaged line anywhere but in the record's own two lines leaves the record whole.
        {"unclosed-section-before", "[Bad\n" + record, 9000, alice, true},
        {"unreadable-line-before", "no sign on this line\n" + record, 9000, alice, true},
        {"open-quote-before", "[Notes]\nNote=\"never closed\n" + record, 9000, alice, true},
        {"line-joined-before", "[Notes]\nNote=ends with a backslash \\\n" + record, 9000, alice, true},
        {"garbage-before", garbage + "\n" + record, 9000, alice, true},
        {"unclosed-section-after", record + "[Bad\n", 9000, alice, true},
        {"garbage-after", record + garbage, 9000, alice, true},
        {"damage-in-other-section", "[Other]\nbroken\nx=\"open\n" + record + "[More]\n;\n\\\n", 9000, alice, true},
        {"damage-between-keys", "[Settings]\nHautScore=9000\n\"broken\nNomScore=Alice\n", 9000, alice, true},
        // Far larger than a record can be: no record, never read whole, moved aside whole.
        {"huge-sparse-file", record, 0, "", true, qint64(40) << 30},
        // A copy never goes where a link leads, nor replaces one; a link in the file's place is
        // read through, and is moved aside itself when what it leads to is damaged.
        {"dangling-link-at-copy-name", "[Bad\n" + record, 9000, alice, true, 0, {}, "../outside-copy"},
        {"file-linked-elsewhere", record, 9000, alice, false, 0, "../linked/Orvane.conf"},
        {"damaged-file-linked-elsewhere", "[Bad\n" + record, 9000, alice, true, 0, "../linked/Orvane.conf"},
    };
}
