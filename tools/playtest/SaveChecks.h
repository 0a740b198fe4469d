// Checks on what the game keeps: a save kept aside and compared after a restart, a stock that never goes below
// zero, and purchases that are granted once.
#pragma once

#include <string>
#include <vector>

namespace playtest {

class SaveChecks {
public:
    /// Copies the save document as it stands on disk beside it, under `name`; false when there is none.
    static bool Keep(const std::string& name, std::string& why);
    /// Writes the save kept under `name` over the document and its backup on disk, for a game not yet started on
    /// them; false with a reason when nothing was kept under that name.
    static bool Restore(const std::string& name, std::string& why);
    /// Empty when the document on disk holds the same records as the one kept under `name`, apart from the
    /// records that only say when it was written or what was sent, and `except`; else the differing keys.
    static std::string Differences(const std::string& name, const std::vector<std::string>& except = {});
    enum class Damaged { Yes, Nothing, Failed };
    /// Damages one record of the save document and its backup on disk, before the game reads them: `how` is
    /// "missing", "null", "wrong-type" or "unknown-ids". Nothing, with the reason, when the record holds nothing
    /// of that kind to damage (no id, or null already); Failed with a reason when the save holds no such record or
    /// the damage would leave it as it was.
    static Damaged Damage(const std::string& key, const std::string& how, std::string& why);
    /// The first resource whose count is below zero, as a text; empty when there is none.
    static std::string NegativeStock();
    /// Starts counting the store's purchases asked for and the shop's grants, for GrantedTwice; once, after the
    /// game's install.
    static void WatchPurchases();
    /// The first product granted more often than the store was asked for it in this process, or a product sold
    /// once that was granted again after it had been bought, as a text; empty when there is none.
    static std::string GrantedTwice();
};

} // namespace playtest
