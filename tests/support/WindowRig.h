#pragma once

#include "ActLog.h"
#include "MemorySettingsStore.h"
#include "RecordingClipPlayer.h"
#include "RecordingLinkOpener.h"
#include "ScriptedRandom.h"
#include "ShowActive.h"
#include "services/BestScoreRecord.h"
#include "services/Services.h"
#include "ui/frmBandit.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The real main window on fakes. Clips hold their file's name; the record comes from the
// values put in the store before Open(), or from the given store.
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
    std::unique_ptr<frmBandit> window;

    frmBandit& Open(Symbol first = Lemon, Symbol second = Lemon, Symbol third = Lemon)
    {
        random.Symbols({first, second, third});
        window = std::make_unique<frmBandit>(services);
        log.clear();
        return *window;
    }

    // The window opened, shown and made the active window; false when it does not become active.
    bool openActive() { return ShowActive(Open()); }

    template<typename T = QWidget>
    T* Child(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    QString LabelText(const QString& name) const { return Child<QLabel>(name)->text(); }
};

using WindowRig = BasicWindowRig<>;
