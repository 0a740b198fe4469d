/*
 * Binds the shop's catalogue types to their authored field names, answers lookups by product id or
 * section kind, and checks the authored data for mistakes that loading alone would let through.
 * Lookups walk pages, then sections, then products, and hand out pointers into the catalogue's own
 * vectors, so those must stay unchanged while a result is in use. The checks do not use the typed
 * structs: they read the raw content values, whose positions let an error point at the entry
 * concerned. ReadCatalogue gathers what they need first, then CheckShop walks the products and,
 * after them, the offers.
 */
#include "game/shop/ShopWindowDataManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"

namespace game {

ENGINE_REGISTER(BigItemStyle);
ENGINE_REGISTER(ShopWindowTabItemData);
ENGINE_REGISTER(ShopWindowTabData);
ENGINE_REGISTER(ShopWindowData);
ENGINE_REGISTER(ShopOfferWindowData);
ENGINE_REGISTER(ShopWindowDataManager);

// One channel other than 0 is enough: opaque black (0, 0, 0, 1) counts as set, while (0, 0, 0, 0)
// does not.
bool IsColorSet(const engine::Color& color) { return color.r != 0 || color.g != 0 || color.b != 0 || color.a != 0; }

void BigItemStyle::Describe(engine::Type<BigItemStyle>& type) {
    type.Field("BigItemSprite", &BigItemStyle::BigItemSprite);
    type.Field("BackColor", &BigItemStyle::BackColor);
    type.Field("NeedPlus", &BigItemStyle::NeedPlus);
    type.Field("BackItemsColor", &BigItemStyle::BackItemsColor);
    type.Field("PriceBackColor", &BigItemStyle::PriceBackColor);
}

// The checks further down find ProductId, Type, PackIdCount and AdditionalPurchaseId in the raw
// content by these same texts. A key renamed here has to be renamed there too, or the check finds
// nothing and stays silent.
void ShopWindowTabItemData::Describe(engine::Type<ShopWindowTabItemData>& type) {
    type.Field("ProductId", &ShopWindowTabItemData::ProductId);
    type.Field("Type", &ShopWindowTabItemData::Type);
    type.Field("Title", &ShopWindowTabItemData::Title);
    type.Field("Description", &ShopWindowTabItemData::Description);
    type.Field("Sprite", &ShopWindowTabItemData::Sprite);
    type.Field("Id", &ShopWindowTabItemData::Id);
    type.Field("Count", &ShopWindowTabItemData::Count);
    type.Field("NeedScale", &ShopWindowTabItemData::NeedScale);
    type.Field("PackIdCount", &ShopWindowTabItemData::PackIdCount);
    type.Field("NeedBonusX2", &ShopWindowTabItemData::NeedBonusX2);
    type.Field("ScaleByQuest", &ShopWindowTabItemData::ScaleByQuest);
    type.Field("OverrideScaleByQuest", &ShopWindowTabItemData::OverrideScaleByQuest);
    type.Field("OpenByQuestComplete", &ShopWindowTabItemData::OpenByQuestComplete);
    type.Field("OpenByContains", &ShopWindowTabItemData::OpenByContains);
    type.Field("OpenIfProductPurchase", &ShopWindowTabItemData::OpenIfProductPurchase);
    type.Field("CloseIfProductPurchase", &ShopWindowTabItemData::CloseIfProductPurchase);
    type.Field("OnlyOnePurchase", &ShopWindowTabItemData::OnlyOnePurchase);
    type.Field("Cost", &ShopWindowTabItemData::Cost);
    type.Field("CountAdWatch", &ShopWindowTabItemData::CountAdWatch);
    type.Field("AndroidProductId", &ShopWindowTabItemData::AndroidProductId);
    type.Field("AppleProductId", &ShopWindowTabItemData::AppleProductId);
    type.Field("AdditionalPurchaseId", &ShopWindowTabItemData::AdditionalPurchaseId);
    type.Field("DiscountPercent", &ShopWindowTabItemData::DiscountPercent);
    type.Field("ProfitPercent", &ShopWindowTabItemData::ProfitPercent);
    type.Field("BigItemStyle", &ShopWindowTabItemData::BigItemStyle);
    type.Field("NotShowInShop", &ShopWindowTabItemData::NotShowInShop);
}

int ShopWindowTabItemData::GetCount() const { return engine::CeilToInt(Count); }

// Returns a reference to a member, so it lives only as long as this product. With both ids empty
// the result is the empty Apple id.
const std::string& ShopWindowTabItemData::StoreProductId() const {
    // A desktop build sells under the phone's ids; the Apple id serves a product that has only that one.
    return AndroidProductId.empty() ? AppleProductId : AndroidProductId;
}

void ShopWindowTabData::Describe(engine::Type<ShopWindowTabData>& type) {
    type.Field("Name", &ShopWindowTabData::Name);
    type.Field("TabType", &ShopWindowTabData::TabType);
    type.Field("TabItemDatas", &ShopWindowTabData::TabItemDatas);
}

// Compares ids exactly and stops at the first match, so a later product with a repeated id in the
// same section is never returned. The pointer refers to an element of TabItemDatas and is lost if
// that vector reallocates.
const ShopWindowTabItemData* ShopWindowTabData::GetTabItemData(std::string_view productId) const {
    for (const ShopWindowTabItemData& item : TabItemDatas)
        if (item.ProductId == productId) return &item;
    return nullptr;
}

void ShopWindowData::Describe(engine::Type<ShopWindowData>& type) {
    type.Field("Name", &ShopWindowData::Name);
    type.Field("TabDatas", &ShopWindowData::TabDatas);
}

void ShopOfferWindowData::Describe(engine::Type<ShopOfferWindowData>& type) {
    type.Field("ShowAfterQuestId", &ShopOfferWindowData::ShowAfterQuestId);
    type.Field("Cooldown", &ShopOfferWindowData::Cooldown);
    type.Field("ShowTime", &ShopOfferWindowData::ShowTime);
    type.Field("ShowCount", &ShopOfferWindowData::ShowCount);
    type.Field("Sprite", &ShopOfferWindowData::Sprite);
    type.Field("BackColor", &ShopOfferWindowData::BackColor);
    type.Field("TextColor", &ShopOfferWindowData::TextColor);
    type.Field("DiscountPercent", &ShopOfferWindowData::DiscountPercent);
    type.Field("ShowOnlyWindow", &ShopOfferWindowData::ShowOnlyWindow);
    type.Field("NotShowOfferWindow", &ShopOfferWindowData::NotShowOfferWindow);
}

// ReadCatalogue recognises the settings record by this type's name written as text. If the type is
// renamed without changing that text, no record is found and CheckShop returns without reporting
// anything.
void ShopWindowDataManager::Describe(engine::Type<ShopWindowDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("ShopWindowDatas", &ShopWindowDataManager::ShopWindowDatas);
    type.Field("DefaultScaleByQuest", &ShopWindowDataManager::DefaultScaleByQuest);
    type.Field("ShopOfferWindowDatas", &ShopWindowDataManager::ShopOfferWindowDatas);
}

std::string ShopWindowDataManager::GetTabName(ShopWindowTabType tab) const {
    // The first section of the kind decides, even if its Name is empty; the fallbacks below run
    // only when no page has such a section.
    for (const ShopWindowData& page : ShopWindowDatas)
        for (const ShopWindowTabData& section : page.TabDatas)
            if (section.TabType == tab) return section.Name;
    for (const auto& [name, value] : engine::detail::EnumValues(typeid(ShopWindowTabType), EngineEnumText(tab)))
        if (value == static_cast<int>(tab)) return name;
    // Reached when the value matches no listed name either, so a kind of 99 comes out as "99".
    return std::to_string(static_cast<int>(tab));
}

const ShopWindowTabItemData* ShopWindowDataManager::FindProduct(std::string_view productId,
                                                                const ShopWindowTabData** section) const {
    for (const ShopWindowData& page : ShopWindowDatas)
        for (const ShopWindowTabData& tab : page.TabDatas)
            if (const ShopWindowTabItemData* item = tab.GetTabItemData(productId)) {
                // Written only on a hit. A caller that passes a pointer here should set it to null
                // first, or test the returned product before reading it.
                if (section) *section = &tab;
                return item;
            }
    return nullptr;
}

// --- checks of the authored catalogue ---------------------------------------------------------------------------

namespace {

constexpr std::string_view kDefinitions = "Data/Entities/";

// What one pass over the definitions yields for the checks. The settings pointer is borrowed from
// the loaded content, not owned, and stays null when no shop record exists.
struct Catalogue {
    const engine::Value* settings = nullptr;
    /// Definitions whose EquipmentTypeComponent names a weapon.
    std::vector<int> weapons;
};

// Finds the first component of an entry whose "type" text matches. An entry without a component
// list, or a component without a plain type, is passed over instead of being an error, since
// entries of many shapes go through here.
const engine::Value* ComponentOf(const engine::Value& entry, std::string_view typeName) {
    const engine::Value* components = entry.Find("Components");
    if (!components || !components->IsList()) return nullptr;
    for (const engine::Value& component : components->AsList()) {
        const engine::Value* type = component.Find("type");
        if (type && type->IsScalar() && type->AsText() == typeName) return &component;
    }
    return nullptr;
}

// Folds a missing value and a list or map into the empty string, so callers can compare the result
// directly without testing for null.
std::string TextOf(const engine::Value* value) { return value && value->IsScalar() ? value->AsText() : ""; }

Catalogue ReadCatalogue() {
    Catalogue found;
    for (const std::string& path : engine::Content::List(kDefinitions)) {
        const engine::Value& file = engine::Content::File(path);
        if (!file.IsList()) continue;
        for (const engine::Value& entry : file.AsList()) {
            if (const engine::Value* settings = entry.Find("ManagerData")) {
                // If several records of this type exist, the last one listed replaces the earlier
                // ones.
                if (TextOf(settings->Find("type")) == "ShopWindowDataManager") found.settings = settings;
                // An entry with ManagerData is a settings record, not an entity, so it never
                // reaches the weapon test below.
                continue;
            }
            const engine::Value* kind = ComponentOf(entry, "EquipmentTypeComponent");
            const std::string equipment = kind ? TextOf(kind->Find("Type")) : "";
            const engine::Value* id = entry.Find("Id");
            // The equipment type may be authored by name or by number, so both spellings are
            // accepted. An entry without a plain Id is left out, as no pack could refer to it.
            if ((equipment == "Weapon" || equipment == "1") && id && id->IsScalar())
                found.weapons.push_back(static_cast<int>(id->AsInt()));
        }
    }
    return found;
}

bool IsListed(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Packs go to the bag, which refuses a second weapon of a kind: a weapon would be paid for and never given.
void CheckPack(const Catalogue& catalogue, const engine::Value& product, std::vector<engine::ContentError>& errors) {
    const engine::Value* pack = product.Find("PackIdCount");
    if (!pack || !pack->IsMap()) return;
    for (const auto& [key, count] : pack->AsMap()) {
        // Map keys arrive as text while the weapon list holds numbers: the key "12" becomes 12
        // before the lookup.
        const int id = std::atoi(key.c_str());
        if (IsListed(catalogue.weapons, id))
            errors.emplace_back(count.Spot(), "expected no weapon in a pack, found weapon " + std::to_string(id));
    }
}

// Free and real-money single cards grant only their goods: extras written on them would be sold and never given.
void CheckExtras(const engine::Value& product, std::vector<engine::ContentError>& errors) {
    const engine::Value* extras = product.Find("AdditionalPurchaseId");
    // Absent, null, an empty map and an empty list all mean that no extras were written, so none
    // of them is reported.
    if (!extras || extras->IsNull() || (extras->IsMap() && extras->AsMap().empty()) ||
        (extras->IsList() && extras->AsList().empty()))
        return;
    const std::string kind = TextOf(product.Find("Type"));
    // The kind is matched by name or number, as for equipment. An empty kind means the product
    // leaves Type out and keeps the struct's default, Free, so it is held to the same rule and
    // named Free in the message.
    if (kind == "Free" || kind == "0" || kind == "Price" || kind == "1" || kind.empty())
        errors.emplace_back(extras->Spot(),
                            "expected extras only on a Cost, BigPrice or BigCost product, found them on "
                            "a " +
                                (kind.empty() ? std::string("Free") : kind) + " product");
}

// Missing or wrongly shaped parts are skipped at each level, so one odd page or section does not
// stop the others from being checked. Without a settings record there is nothing to check.
void CheckShop(std::vector<engine::ContentError>& errors) {
    const Catalogue catalogue = ReadCatalogue();
    if (!catalogue.settings) return;
    std::vector<std::string> productIds;
    if (const engine::Value* pages = catalogue.settings->Find("ShopWindowDatas"); pages && pages->IsList())
        for (const engine::Value& page : pages->AsList()) {
            const engine::Value* sections = page.Find("TabDatas");
            if (!sections || !sections->IsList()) continue;
            for (const engine::Value& section : sections->AsList()) {
                const engine::Value* products = section.Find("TabItemDatas");
                if (!products || !products->IsList()) continue;
                for (const engine::Value& product : products->AsList()) {
                    // Ids from all pages are collected before any offer is looked at, because an
                    // offer may name a product on any page. Products marked NotShowInShop are
                    // collected as well, so an offer may sell one of those.
                    productIds.push_back(TextOf(product.Find("ProductId")));
                    CheckPack(catalogue, product, errors);
                    CheckExtras(product, errors);
                }
            }
        }
    // An offer sells a product of a section; one without would start, count its showings and never open.
    if (const engine::Value* offers = catalogue.settings->Find("ShopOfferWindowDatas"); offers && offers->IsMap())
        for (const auto& [key, offer] : offers->AsMap()) {
            const std::string& productId = key;
            if (std::find(productIds.begin(), productIds.end(), productId) == productIds.end())
                errors.emplace_back(offer.Spot(),
                                    "expected an offer of a product in a section, found " + productId + " in none");
        }
}

} // namespace

// Hands CheckShop over by address, which lets it and its helpers stay private to the unnamed
// namespace. Nothing else here calls it, so without this line none of the checks would run.
ENGINE_CONTENT_CHECK("Shop", &CheckShop);

} // namespace game
