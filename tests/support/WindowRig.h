#pragma once

#include "ActLog.h"
#include "MemorySettingsStore.h"
#include "RecordingClipPlayer.h"
#include "RecordingLinkOpener.h"
#include "ScriptedRandom.h"
#include "ShowActive.h"
#include "services/BestScoreRecord.h"
#include "services/Services.h"
#include "ui/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The real main window on fakes. Clips hold their file's name; the record comes from the
// values put in the store before open(), or from the given store.
template<typename Store = MemorySettingsStore>
struct BasicWindowRig
{
    ActLog log;
    RecordingClipPlayer player{log};
    ScriptedRandom random;
    Store store;
    BestScoreRecord record;
    RecordingLinkOpener links{log};
    Services services{player, random, store, record, links, [](const std::string& file) { return file; }};
    std::unique_ptr<MainWindow> window;

    MainWindow& open(Symbol first = Lemon, Symbol second = Lemon, Symbol third = Lemon)
    {
        random.queueSymbols({first, second, third});
        window = std::make_unique<MainWindow>(services);
        log.clear();
        return *window;
    }

    // The window opened, shown and made the active window; false when it does not become active.
    bool openActive() { return showActive(open()); }

    template<typename T = QWidget>
    T* child(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    QString labelText(const QString& name) const { return child<QLabel>(name)->text(); }
};

using WindowRig = BasicWindowRig<>;
