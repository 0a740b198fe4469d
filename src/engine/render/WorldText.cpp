/*
 * Registers world labels while they are enabled and holds the one drawing function they all share.
 * That function is installed from outside, which keeps this code free of any dependence on the
 * text module.
 */
#include "engine/render/WorldText.h"

#include "engine/reflect/Type.h"
#include "engine/render/Registry.h"

namespace engine {
namespace {

// Shared by all labels and null until SetDrawer is called, so users of Drawer() must check it.
WorldTextDrawer drawer = nullptr;

} // namespace

ENGINE_REGISTER(WorldText);

void WorldText::Describe(Type<WorldText>& type) {
    type.Field("text", &WorldText::text);
    type.Field("size", &WorldText::size);
    type.Field("color", &WorldText::color);
    type.Field("lift", &WorldText::lift);
    type.Field("sortingOrder", &WorldText::sortingOrder);
    type.Field("makesWay", &WorldText::makesWay);
    type.Field("overWorldCanvases", &WorldText::overWorldCanvases);
    type.Field("staysWhole", &WorldText::staysWhole);
    type.Field("staysOnScreen", &WorldText::staysOnScreen);
}

void WorldText::SetDrawer(WorldTextDrawer value) { drawer = value; }
WorldTextDrawer WorldText::Drawer() { return drawer; }

void WorldText::WhenEnabled() { Registry<WorldText>::Add(*this); }
void WorldText::WhenDisabled() { Registry<WorldText>::Remove(*this); }

} // namespace engine
