// The enemy classes the runner's enemy room knows, one line per class. A new
// class joins by its line here (and its header's include).
#include <string_view>

#include "bosses/duels.h"
#include "bosses/hetoro.h"
#include "bosses/matosu.h"
#include "bosses/mages.h"
#include "bosses/purutin.h"
#include "bosses/sensei.h"
#include "bosses/sensei45.h"
#include "bosses/tribal.h"
#include "bosses/reaper.h"
#include "enemies/akusan.h"
#include "enemies/canon.h"
#include "enemies/crawlers.h"
#include "enemies/fliers.h"
#include "enemies/jumpers.h"
#include "enemies/laly.h"
#include "enemies/large_nochi.h"
#include "enemies/majin.h"
#include "enemies/mentai.h"
#include "enemies/mimizu.h"
#include "enemies/monban.h"
#include "enemies/nukenuke.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "enemies/spirits.h"
#include "enemies/tintara.h"
#include "enemies/tower.h"
#include "enemies/turning_walkers.h"
#include "enemies/volley.h"
#include "enemies/walkers.h"
#include "game/enemy_room.h"

namespace {

// Each entry pairs the name --enemy accepts with roomEnemy<E>, a maker that builds a one-element
// array of that class under a shared pointer and returns it as a pool of one. Names are matched
// exactly, letter case included, and the table has static storage, so a pointer into it stays
// valid for the whole program. Entries are searched from the top, so if two shared a name only the
// first could ever be found; a new class needs both its include and its line.
const EnemyClassName ENEMY_CLASS_NAMES[] = {
    {"bnochi", roomEnemy<bnochi>},
    {"sensei", roomEnemy<sensei>},
    {"sensei2", roomEnemy<sensei2>},
    {"sensei3", roomEnemy<sensei3>},
    {"sensei4", roomEnemy<sensei4>},
    {"sensei5", roomEnemy<sensei5>},
    {"death", roomEnemy<death>},
    {"nochi1", roomEnemy<nochi1>},
    {"nochi2", roomEnemy<nochi2>},
    {"rnochi", roomEnemy<rnochi>},
    {"kibaku", roomEnemy<kibaku>},
    {"kibaku2", roomEnemy<kibaku2>},
    {"nochi00", roomEnemy<nochi00>},
    {"nochi3", roomEnemy<nochi3>},
    {"rnochi2", roomEnemy<rnochi2>},
    {"goalkun", roomEnemy<goalkun>},
    {"hari", roomEnemy<hari>},
    {"hari2", roomEnemy<hari2>},
    {"hari5", roomEnemy<hari5>},
    {"hari6", roomEnemy<hari6>},
    {"hari7", roomEnemy<hari7>},
    {"hari8", roomEnemy<hari8>},
    {"hari9", roomEnemy<hari9>},
    {"step", roomEnemy<step>},
    {"step2", roomEnemy<step2>},
    {"step3", roomEnemy<step3>},
    {"step4", roomEnemy<step4>},
    {"step5", roomEnemy<step5>},
    {"stepnochi", roomEnemy<stepnochi>},
    {"linekun1", roomEnemy<linekun1>},
    {"alt", roomEnemy<alt>},
    {"alt2", roomEnemy<alt2>},
    {"gan", roomEnemy<gan>},
    {"ganura", roomEnemy<ganura>},
    {"tantan", roomEnemy<tantan>},
    {"sanme", roomEnemy<sanme>},
    {"sanmeura", roomEnemy<sanmeura>},
    {"seikisi", roomEnemy<seikisi>},
    {"paper", roomEnemy<paper>},
    {"paperura", roomEnemy<paperura>},
    {"paper2", roomEnemy<paper2>},
    {"pei", roomEnemy<pei>},
    {"stalker", roomEnemy<stalker>},
    {"gaburahamu", roomEnemy<gaburahamu>},
    {"gaburahamu2", roomEnemy<gaburahamu2>},
    {"torisu1", roomEnemy<torisu1>},
    {"torisu2", roomEnemy<torisu2>},
    {"torisu3", roomEnemy<torisu3>},
    {"himoq", roomEnemy<himoq>},
    {"himoq2", roomEnemy<himoq2>},
    {"uranochi", roomEnemy<uranochi>},
    {"banuan", roomEnemy<banuan>},
    {"banuan2", roomEnemy<banuan2>},
    {"mekani1", roomEnemy<mekani1>},
    {"meka1", roomEnemy<meka1>},
    {"speedkani", roomEnemy<speedkani>},
    {"daban", roomEnemy<daban>},
    {"laly", roomEnemy<laly>},
    {"laly2", roomEnemy<laly2>},
    {"laly3", roomEnemy<laly3>},
    {"laly4", roomEnemy<laly4>},
    {"laly5", roomEnemy<laly5>},
    {"nukenuke", roomEnemy<nukenuke>},
    {"nukenuke2", roomEnemy<nukenuke2>},
    {"nukezonbi", roomEnemy<nukezonbi>},
    {"akusan", roomEnemy<akusan>},
    {"akusan2", roomEnemy<akusan2>},
    {"akusan3", roomEnemy<akusan3>},
    {"akusan4", roomEnemy<akusan4>},
    {"tintara1", roomEnemy<tintara1>},
    {"tintara2", roomEnemy<tintara2>},
    {"mentai1", roomEnemy<mentai1>},
    {"mimizu1", roomEnemy<mimizu1>},
    {"mimizu2", roomEnemy<mimizu2>},
    {"mimizu3", roomEnemy<mimizu3>},
    {"hono1", roomEnemy<hono1>},
    {"wota1", roomEnemy<wota1>},
    {"wind1", roomEnemy<wind1>},
    {"earth1", roomEnemy<earth1>},
    {"majin2", roomEnemy<majin2>},
    {"majin3", roomEnemy<majin3>},
    {"monban", roomEnemy<monban>},
    {"barumu", roomEnemy<barumu>},
    {"canon1", roomEnemy<canon1>},
    {"tower1", roomEnemy<tower1>},
    {"tower2", roomEnemy<tower2>},
    {"tower3", roomEnemy<tower3>},
    {"tower4", roomEnemy<tower4>},
    {"tower5", roomEnemy<tower5>},
    {"purutin", roomEnemy<purutin>},
    {"purutin2", roomEnemy<purutin2>},
    {"purutin3", roomEnemy<purutin3>},
    {"purutin4", roomEnemy<purutin4>},
    {"ban", roomEnemy<ban>},
    {"ai1", roomEnemy<ai1>},
    {"ai2", roomEnemy<ai2>},
    {"upeperobo", roomEnemy<upeperobo>},
    {"master", roomEnemy<master>},
    {"noroi", roomEnemy<noroi>},
    {"matosu", roomEnemy<matosu>},
    {"hetoro", roomEnemy<hetoro>},
    {"hetoro2", roomEnemy<hetoro2>},
    {"hetoro3", roomEnemy<hetoro3>},
    {"siramu", roomEnemy<siramu>},
    {"siramu2", roomEnemy<siramu2>},
    {"zanasaru", roomEnemy<zanasaru>},
    {"zanasaru2", roomEnemy<zanasaru2>},
};

}  // namespace

// Returns the address of the entry whose name equals the argument, or null when none does; the
// --enemy option turns null into its error. An empty name, or one that differs only in case or by
// a trailing space, such as "Sensei" or "sensei ", finds nothing.
const EnemyClassName* findEnemyClass(std::string_view name) {
    // A linear scan in table order; the first match returns at once.
    for (const EnemyClassName& entry : ENEMY_CLASS_NAMES) {
        // Comparing a string_view with a const char* measures the C string and compares lengths
        // and bytes, so "sensei" never matches "sensei2" or the reverse; a prefix is not a match.
        if (name == entry.name) return &entry;
    }
    // No entry matched: the caller must check before calling the entry's maker.
    return nullptr;
}
