#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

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
};

inline std::vector<SettingsFileCase> settingsFileCases()
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 73 + 11) % 256));
    const QByteArray record = "[Settings]\nHautScore=9000\nNomScore=Alice\n";
    const QString alice = QStringLiteral("Alice");

    return {
        {"empty", "", 0, ""},
        {"binary-garbage", garbage, 0, ""},
        {"truncated-line", "[Settings]\nHautScore=15", 15, ""},
        {"truncated-section", "[Sett", 0, ""},
        {"score-1e400", "[Settings]\nHautScore=1e400\nNomScore=Trop\n", 0, "Trop"},
        {"score-minus-zero", "[Settings]\nHautScore=-0\nNomScore=Zero\n", 0, "Zero"},
        {"score-1e-300", "[Settings]\nHautScore=1e-300\nNomScore=Minuscule\n", 1e-300, "Minuscule"},
        {"score-10000-digits", "[Settings]\nHautScore=" + QByteArray(10000, '9') + "\n", 0, ""},
        {"score-typed-value", "[Settings]\nHautScore=@Variant(\\0\\0\\0\\x7f)\nNomScore=Alice\n", 0, alice},
        {"name-100kB", "[Settings]\nHautScore=7\nNomScore=" + QByteArray(100000, 'n') + "\n", 7,
         QString(100000, QLatin1Char('n'))},
        // Quotes pair up and are not part of the text, as the settings library reads them.
        {"name-markup", "[Settings]\nHautScore=3\nNomScore=<b>Bob</b><img src=\"x\"> & <a href=\"y\">z</a>\n", 3,
         "<b>Bob</b><img src=x> & <a href=y>z</a>"},
        {"name-control-characters", "[Settings]\nHautScore=3\nNomScore=a\001\033[31mb\177\\0\\x1b\n", 3,
         QStringLiteral("a\001\033[31mb\177") + QChar(0) + QChar(0x1b)},
        {"name-unquoted-comma", "[Settings]\nHautScore=9000\nNomScore=Bob, Alice\n", 9000, "Bob, Alice"},
        {"byte-order-mark-and-windows-line-ends",
         "\xEF\xBB\xBF[Settings]\r\nHautScore=9000\r\nNomScore=Alice\r\n", 9000, alice},
        // A damaged line anywhere but in the record's own two lines leaves the record whole.
        {"unclosed-section-before", "[Bad\n" + record, 9000, alice},
        {"unreadable-line-before", "no sign on this line\n" + record, 9000, alice},
        {"open-quote-before", "[Notes]\nNote=\"never closed\n" + record, 9000, alice},
        {"line-joined-before", "[Notes]\nNote=ends with a backslash \\\n" + record, 9000, alice},
        {"garbage-before", garbage + "\n" + record, 9000, alice},
        {"unclosed-section-after", record + "[Bad\n", 9000, alice},
        {"garbage-after", record + garbage, 9000, alice},
        {"damage-in-other-section", "[Other]\nbroken\nx=\"open\n" + record + "[More]\n;\n\\\n", 9000, alice},
        {"damage-between-keys", "[Settings]\nHautScore=9000\n\"broken\nNomScore=Alice\n", 9000, alice},
    };
}
