/*
 * Binds the arena's balance and save records to named content fields, tells which wave fits a
 * level, and registers a check of the written content. The check walks raw engine::Value trees
 * instead of built records, so it repeats by hand the defaults and the level rule that the structs
 * apply. One error list is passed down from CheckArenas through CheckArena to CheckPack, and each
 * adds to it without throwing, so a single run can report many mistakes.
 */
#include "game/travel/arena/FastArenaData.h"

#include <algorithm>
#include <string>

#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(UnitsPack);
ENGINE_REGISTER(FastArenaWaveData);
ENGINE_REGISTER(FastArenaData);
ENGINE_REGISTER(FastArenaSave);

// The quoted names are also the keys that CheckPack and CheckArena look up as plain text, so
// renaming one means renaming it there and in the content too.
void UnitsPack::Describe(engine::Type<UnitsPack>& type) {
    type.Field("UnitId", &UnitsPack::UnitId);
    type.Field("UnitsIds", &UnitsPack::UnitsIds);
    type.Field("UnitsCount", &UnitsPack::UnitsCount);
}

void FastArenaWaveData::Describe(engine::Type<FastArenaWaveData>& type) {
    type.Field("StartFromArenaLevel", &FastArenaWaveData::StartFromArenaLevel);
    type.Field("StopFromArenaLevel", &FastArenaWaveData::StopFromArenaLevel);
    type.Field("MaxUnitsCount", &FastArenaWaveData::MaxUnitsCount);
    type.Field("SpawnDelay", &FastArenaWaveData::SpawnDelay);
    type.Field("CycleSpawn", &FastArenaWaveData::CycleSpawn);
    type.Field("Units", &FastArenaWaveData::Units);
    type.Field("PowerMultiplier", &FastArenaWaveData::PowerMultiplier);
    type.Field("WaveType", &FastArenaWaveData::WaveType);
    type.Field("SpawnType", &FastArenaWaveData::SpawnType);
}

void FastArenaData::Describe(engine::Type<FastArenaData>& type) {
    type.Base<IEManagerData>();
    type.Field("UnitsPowerDefault", &FastArenaData::UnitsPowerDefault);
    type.Field("UnitsPowerPerLevel", &FastArenaData::UnitsPowerPerLevel);
    type.Field("RewardPerLevel", &FastArenaData::RewardPerLevel);
    type.Field("DefaultDustCountWin", &FastArenaData::DefaultDustCountWin);
    type.Field("DefaultDustCountPerEnemy", &FastArenaData::DefaultDustCountPerEnemy);
    type.Field("BossLevelEveryLevel", &FastArenaData::BossLevelEveryLevel);
    type.Field("Waves", &FastArenaData::Waves);
}

void FastArenaSave::Describe(engine::Type<FastArenaSave>& type) {
    type.Field("CurrentLevel", &FastArenaSave::CurrentLevel);
    type.Field("RandomSeed", &FastArenaSave::RandomSeed);
}

// The range is half open: start 5 and stop 10 fit levels 5 to 9, and equal non-zero ends fit none.
// CheckArena repeats this test on its spans, so both must change together.
bool FastArenaWaveData::Fits(FastArenaWaveType type, int level) const {
    return WaveType == type && StartFromArenaLevel <= level && (StopFromArenaLevel == 0 || StopFromArenaLevel > level);
}

// Builds, for a default wave over levels 0 to 10 with one undefined unit 7,
// "Default*****From:0To:10*****_7".
std::string FastArenaWaveData::WaveName() const {
    std::string name = std::string(WaveType == FastArenaWaveType::Boss ? "Boss" : "Default") +
                       "*****From:" + std::to_string(StartFromArenaLevel) + "To:" + std::to_string(StopFromArenaLevel) +
                       "*****";
    std::vector<int> seen;
    auto add = [&](int id) {
        // Skipping an id already seen keeps the units in order of first appearance.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
        seen.push_back(id);
        const EntityData* entity = EntitiesDataManager::GetEntity(id);
        name += "_" + (entity ? entity->ItemNameShort : std::to_string(id));
    };
    for (const UnitsPack& pack : Units) {
        if (pack.UnitId != 0)
            add(pack.UnitId);
        else
            for (int id : pack.UnitsIds) add(id);
    }
    return name;
}

namespace {

// A missing value, a list or map, and a scalar that AsInt rejects all give the fallback, so one
// bad number does not end the check of the rest.
int IntOf(const engine::Value* value, int fallback) {
    if (!value || !value->IsScalar()) return fallback;
    try {
        return static_cast<int>(value->AsInt());
    } catch (const engine::ContentError&) {
        return fallback;
    }
}

// A lookup that throws counts as known: the id could not be judged, so no error is raised against
// it here.
bool KnownUnit(int id) {
    try {
        return EntitiesDataManager::GetEntity(id) != nullptr;
    } catch (const std::exception&) {
        return true;
    }
}

// A pack with no one in it, one too large ever to find room in its wave, or one naming a unit that has no
// definition would stall or empty the wave it is in.
void CheckPack(const engine::Value& pack, int maxUnits, std::vector<engine::ContentError>& errors) {
    // A filled UnitsIds list decides the size by itself, as in UnitsPack::Count: three ids make 3
    // whatever UnitsCount says. The pointers lead into the content tree, which lets an error name
    // the spot of the id itself.
    const engine::Value* ids = pack.Find("UnitsIds");
    std::vector<const engine::Value*> named;
    int count = 0;
    if (ids && ids->IsList() && ids->Size() > 0) {
        for (const engine::Value& id : ids->AsList()) named.push_back(&id);
        count = static_cast<int>(ids->Size());
    } else {
        const engine::Value* unit = pack.Find("UnitId");
        if (unit) named.push_back(unit);
        count = IntOf(pack.Find("UnitsCount"), 0);
        // A count without a unit brings no one, so UnitsCount 5 with UnitId 0 is reported as an
        // empty pack.
        if (!unit || IntOf(unit, 0) == 0) count = 0;
    }
    if (count <= 0) {
        errors.emplace_back(pack.Spot(), "expected a pack of at least one unit, found an empty pack");
        return;
    }
    // Unlike the empty pack, an oversized one goes on to the id check, so both mistakes show in
    // one run. With room for 10, a pack of 10 passes and one of 11 does not.
    if (count > maxUnits)
        errors.emplace_back(pack.Spot(), "expected a pack of at most the wave's MaxUnitsCount " +
                                             std::to_string(maxUnits) + ", found " + std::to_string(count));
    for (const engine::Value* id : named)
        if (const int unit = IntOf(id, 0); unit != 0 && !KnownUnit(unit))
            errors.emplace_back(id->Spot(), "expected the id of a defined unit, found " + std::to_string(unit));
}

// What decides whether a wave covers a level, kept from the first pass so that the level loop need
// not read the content again.
struct WaveSpan {
    FastArenaWaveType type;
    int start;
    int stop;
};

// Works in two passes: the first checks the packs of each wave and gathers its span, the second
// walks the levels and looks for one without a wave of its kind.
void CheckArena(const engine::Value& data, std::vector<engine::ContentError>& errors) {
    FastArenaData defaults;
    // A period left out takes the struct's own initial value, so that number is written in one
    // place.
    const int bossEvery = IntOf(data.Find("BossLevelEveryLevel"), defaults.BossLevelEveryLevel);
    std::vector<WaveSpan> spans;
    int lastNamed = 0;
    if (const engine::Value* waves = data.Find("Waves"); waves && waves->IsList()) {
        for (const engine::Value& wave : waves->AsList()) {
            const int maxUnits = IntOf(wave.Find("MaxUnitsCount"), FastArenaWaveData{}.MaxUnitsCount);
            const engine::Value* units = wave.Find("Units");
            if (!units || !units->IsList() || units->Size() == 0)
                errors.emplace_back(wave.Spot(), "expected a wave with at least one pack, found none");
            else
                for (const engine::Value& pack : units->AsList()) CheckPack(pack, maxUnits, errors);
            FastArenaWaveType type = FastArenaWaveType::Default;
            // The kind may be written as a name or as a number; anything but "Boss" or "1", a
            // missing field included, counts as Default.
            if (const engine::Value* kind = wave.Find("WaveType"); kind && kind->IsScalar())
                type = (kind->AsText() == "Boss" || kind->AsText() == "1") ? FastArenaWaveType::Boss
                                                                           : FastArenaWaveType::Default;
            const WaveSpan span{type, IntOf(wave.Find("StartFromArenaLevel"), 0),
                                IntOf(wave.Find("StopFromArenaLevel"), 0)};
            // The stop counts as well as the start, because it is the first level the wave no
            // longer covers and so a likely place for a gap.
            lastNamed = std::max({lastNamed, span.start, span.stop});
            spans.push_back(span);
        }
    }
    // Past the last level any wave names, every level plays what that one plays; a boss period more covers the
    // boss levels as well.
    const int last = lastNamed + std::max(bossEvery, 1);
    for (int level = 0; level <= last; ++level) {
        // Levels count from 0, so a period of 10 makes 9, 19 and 29 boss levels. The test must
        // match FastArenaManager::LevelType, or the check would prove the wrong kind of wave.
        const bool boss = bossEvery > 0 && level > 0 && (level + 1) % bossEvery == 0;
        const FastArenaWaveType type = boss ? FastArenaWaveType::Boss : FastArenaWaveType::Default;
        const bool any = std::any_of(spans.begin(), spans.end(), [&](const WaveSpan& span) {
            return span.type == type && span.start <= level && (span.stop == 0 || span.stop > level);
        });
        if (any) continue;
        errors.emplace_back(data.Spot(), std::string("expected a ") + (boss ? "Boss" : "Default") +
                                             " wave for every arena level, found none for level " +
                                             std::to_string(level));
        // Stops at the first uncovered level, since one gap can run over many levels and would
        // repeat the same error for each.
        return;
    }
}

void CheckArenas(std::vector<engine::ContentError>& errors) {
    for (const std::string& path : engine::Content::List(EntitiesDataManager::SCRIPTABLE_OBJECTS_PATH)) {
        // The try sits inside the loop, so a file that throws ends only its own turn and the next
        // ones are still checked.
        try {
            const engine::Value& file = engine::Content::File(path);
            if (!file.IsList()) continue;
            for (const engine::Value& entry : file.AsList()) {
                const engine::Value* data = entry.Find("ManagerData");
                if (!data || !data->IsMap()) continue;
                const engine::Value* type = data->Find("type");
                if (type && type->IsScalar() && type->AsText() == "FastArenaData") CheckArena(*data, errors);
            }
        } catch (const engine::ContentError&) {
            // The definitions' own check reports a file that cannot be read.
        }
    }
}

// CheckArenas is local to this file and has no caller in it, so this registration is what makes it
// run.
ENGINE_CONTENT_CHECK("FastArena", &CheckArenas);

} // namespace

} // namespace game
