// Named physics layers, which pairs of them meet, and masks of them for queries.
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/physics/Physics.h"
#include "engine/physics/World.h"

namespace engine {

// A layer outside the table makes at() throw instead of writing past the end.
void Physics::SetLayerName(int layer, std::string name) { PhysicsData().layerNames.at(layer) = std::move(name); }

// Writes both rows, so the order of the two layers does not matter: switching off 3 and 5 clears
// bit 5 in row 3 and bit 3 in row 5.
void Physics::SetCollision(int layerA, int layerB, bool collide) {
    auto& matrix = PhysicsData().matrix;
    // FindTriggerPairs compares this number with the one it last tested under. Without the step
    // up, two resting colliders would keep their old touching state after their layers' rule
    // changed.
    ++PhysicsData().matrixVersion;
    const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    if (collide) {
        matrix.at(a) |= 1u << b;
        matrix.at(b) |= 1u << a;
    } else {
        matrix.at(a) &= ~(1u << b);
        matrix.at(b) &= ~(1u << a);
    }
}

bool Physics::LayersCollide(int layerA, int layerB) {
    // The shift binds before the &, so this brings layerB's bit down to the lowest place and keeps
    // only that.
    return PhysicsData().matrix.at(static_cast<std::size_t>(layerA)) >> layerB & 1u;
}

// Names must be read before the ignore list, whose pairs are looked up by name. Pairs are only
// switched off here; those not listed keep their setting.
void Physics::Configure(const Value& settings) {
    if (const Value* layers = settings.Find("layers"))
        for (const Value::Entry& entry : layers->AsMap()) {
            const int layer = static_cast<int>(Value(entry.key).AsInt());
            if (layer < 0 || layer >= kLayerCount) entry.value.Fail("a layer number from 0 to 31");
            SetLayerName(layer, entry.value.AsText());
        }
    if (const Value* ignore = settings.Find("ignore"))
        for (const Value& pair : ignore->AsList()) {
            if (!pair.IsList() || pair.Size() != 2) pair.Fail("a pair of layer names");
            const int a = LayerMask::NameToLayer(pair.AsList()[0].AsText());
            const int b = LayerMask::NameToLayer(pair.AsList()[1].AsText());
            if (a < 0 || b < 0) pair.Fail("names of layers given under layers:");
            SetCollision(a, b, false);
        }
}

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = PhysicsData().layerNames;
    // Unnamed layers are skipped, so an empty name gives -1 and not the first unnamed layer. When
    // two layers share a name, the lower number wins.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Physics::kLayerCount) return {};
    return PhysicsData().layerNames[static_cast<std::size_t>(layer)];
}

void LayerMask::Add(std::string_view layerName) {
    const int layer = NameToLayer(layerName);
    if (layer < 0) {
        // An unknown name is logged and leaves the mask as it was.
        Log::Error("no physics layer is named {}", layerName);
        return;
    }
    bits |= 1u << layer;
}

void Codec<LayerMask>::Read(const Value& v, LayerMask& out, ReadContext& context) {
    // Starting afresh keeps layers from an earlier value out of the result. If a name is not
    // found, the layers read before it stay set.
    out = LayerMask::None();
    if (!v.IsList()) return context.Fail(v, Name());
    for (const Value& name : v.AsList()) {
        const int layer = LayerMask::NameToLayer(name.AsText());
        if (layer < 0) return context.Fail(name, "the name of a physics layer");
        out.bits |= 1u << layer;
    }
}

Value Codec<LayerMask>::Write(const LayerMask& in, WriteContext&) {
    Value names = Value::MakeList();
    // Goes by layer number, so names come out in that order whatever order they were read in, and
    // a name listed twice is written once.
    for (int layer = 0; layer < Physics::kLayerCount; ++layer)
        if (in.Contains(layer)) names.Append(LayerMask::LayerToName(layer));
    return names;
}

} // namespace engine
