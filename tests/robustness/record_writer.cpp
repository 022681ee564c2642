// Writes a best-score record through the game's settings store, as a quit that beats the record
// does: record_writer SCORE NAME. The settings file is the user's, under XDG_CONFIG_HOME.
// It says "saving" on its standard output just before it writes and "saved" just after, so that
// the record tests can kill it in the middle of the write; they also start two at once.

#include "services/BestScoreRecord.h"
#include "services/NumberForms.h"
#include "services/QtSettingsStore.h"
#include "services/SettingsStore.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: record_writer SCORE NAME\n", stderr);
        return 2;
    }
    BestScoreRecord record;
    record.bestScore = readNumber(argv[1]);
    record.bestName = argv[2];
    QtSettingsStore store;
    std::puts("saving");
    std::fflush(stdout);
    try {
        record.save(store);
    } catch (const SettingsWriteError& error) {
        std::fprintf(stderr, "record_writer: %s could not be written\n", error.what());
        return 1;
    }
    std::puts("saved");
    std::fflush(stdout);
    return 0;
}
