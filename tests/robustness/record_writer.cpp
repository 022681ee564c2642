// Quits the game with a bank above the record through the game's real settings store, as a player
// does: record_writer BANK NAME, on the machine with a recording cabinet (the name dialog answers
// NAME). The settings file is the user's, under XDG_CONFIG_HOME.
//
// It says "saving" on its standard output just before the store's write and "saved" just after a
// write, so that the record tests can kill it in the middle of the write; they also start two at
// once. Then it prints the message the player was shown, and ends with status 0 when that was
// the new record's, 3 for a quit that set none, 1 when the store failed.

#include "services/SettingsFileStore.h"
#include "support/MachineRig.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class AnnouncingStore : public SettingsFileStore
{
public:
    bool update(const std::string& section, const std::vector<std::string>& keys, const Change& change) override
    {
        say("saving");
        const bool wrote = SettingsFileStore::update(section, keys, change);
        if (wrote)
            say("saved");
        return wrote;
    }

private:
    static void say(const char* line)
    {
        std::puts(line);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: record_writer BANK NAME\n", stderr);
        return 2;
    }
    BasicMachineRig<ScriptedRandom, AnnouncingStore> rig;
    rig.load();
    rig.cabinet.typedName = argv[2];
    rig.setBankAndStake(std::strtod(argv[1], nullptr), 1);
    rig.machine.leave();
    const auto message = std::find_if(rig.log.begin(), rig.log.end(),
                                      [](const std::string& act) { return act.starts_with("message "); });
    if (message == rig.log.end())
        return 2;
    std::puts(message->c_str());
    if (message->find("| Bravo ! - Meilleur score ! |") != std::string::npos)
        return 0;
    return message->find("| Game Over |") != std::string::npos ? 3 : 1;
}
