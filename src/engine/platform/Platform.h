// What the game needs of the device: folders and files, preferences, clocks, device facts, haptics, web pages,
// and the analytics, ad and store ports. Everything a phone port would change lives behind this header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

/// Files in the user's data folder and the read-only content folder.
class Files {
public:
    /// The folder of saves, preferences and logs: $DUSKHOLD_DATA, else $XDG_DATA_HOME/duskhold, else
    /// ~/.local/share/duskhold, unless set; made on first use.
    static const std::filesystem::path& DataFolder();
    /// Points the data folder elsewhere: tests and playtests use their own.
    static void SetDataFolder(std::filesystem::path folder);
    /// The content folder beside the running program, found from any working directory.
    /// DUSKHOLD_CONTENT names another.
    static const std::filesystem::path& ContentFolder();
    /// Points the content folder elsewhere: tools and tests of content.
    static void SetContentFolder(std::filesystem::path folder);
    /// The fonts copied beside the content by the build.
    static const std::filesystem::path& FontFolder();

    /// The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// Replaces the file through a temporary file, a flush to disk and a rename, so a kill at any moment leaves
    /// the old or the new file whole. False, with the old file untouched, when any step fails.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view text);
    static bool Exists(const std::filesystem::path& path);
    /// False when the file existed and could not be removed.
    static bool Remove(const std::filesystem::path& path);
    /// Renames; false on failure.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Makes every later write fail, as a full disk does; for tests of saving.
    static void SimulateWriteFailure(bool failing);
};

/// Small key-value settings kept in the data folder, written at once. They follow the data folder: pointing it
/// elsewhere reads that folder's preferences.
class Preferences {
public:
    /// `fallback` when the key is missing or its text is not wholly a number of that kind.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool Has(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
    static void Clear();
};

/// The wall clock, which the game only ever reads through here so that tests and playtests can move it.
class Clock {
public:
    /// Seconds since 1970 UTC, with fractions.
    static double UtcSeconds();
    /// Seconds since 1970 to the local date and time, counted as if it were UTC.
    static double LocalSeconds();
    /// Holds both clocks at `utcSeconds` (and the given offset from UTC) until released; for tests and playtests.
    static void Hold(double utcSeconds, double utcOffsetSeconds = 0);
    /// Moves a held clock, or offsets the real one, by `seconds` (negative goes back).
    static void Shift(double seconds);
    /// Back to the real clock, without any shift.
    static void Release();
};

/// Facts about the device.
class Device {
public:
    /// "major.minor.patch", as the build was made.
    static std::string ApplicationVersion();
    /// 0 to 1; 1 on a machine without a battery.
    static float BatteryLevel();
    /// True on mains power, and so on a machine without a battery.
    static bool IsCharging();
    /// The name of whatever installed the game; empty when not known.
    static std::string InstallerName();
    /// True with DUSKHOLD_DEVELOPER=1, and in tests: keys reach the game and stand-ins complete ads and purchases.
    static bool DeveloperMode();
    /// Opens an http or https address in the system browser without a shell; false for any other address.
    static bool OpenWebPage(std::string_view address);
    /// Opens a page shipped with the game, named relative to the content folder, in the system browser as a file
    /// address; false when the name leaves the folder or names no file, or when no browser can be started.
    static bool OpenContentPage(std::string_view name);
};

enum class HapticKind { Selection, Light, Medium, Heavy, Success, Warning, Failure };

/// Rumble, where the device has it; nothing where it does not.
class Haptics {
public:
    static void Play(HapticKind kind);
    /// A continuous rumble of `strength` 0..1 for `seconds`.
    static void PlayContinuous(float strength, float seconds);
    /// How many haptics were asked for since the start; for tests.
    static int PlayedCount();
    /// Binds the device's rumble: `strength` 0..1 for `seconds`. The window binds it; unbound, haptics are only
    /// counted.
    static void SetRumble(std::function<void(float strength, float seconds)> rumble);
};

/// One analytics record: a name and text parameters, with an optional value.
struct AnalyticsRecord {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::optional<double> value;
};

/// Analytics go to a size-limited log in the data folder; nothing leaves the machine.
class AnalyticsPort {
public:
    static void Send(const AnalyticsRecord& record);
    /// Every record sent since the start, for tests and playtests.
    static const std::vector<AnalyticsRecord>& Sent();
};

enum class AdResult { Completed, Skipped, Failed };

/// No ad network is bound: an ad is never ready. In developer mode a stand-in is ready and completes or fails as
/// told.
class AdPort {
public:
    static bool IsRewardedReady(std::string_view placement);
    /// Shows a rewarded ad; `done` hears the result in a later frame, Failed when none was ready.
    static void ShowRewarded(std::string_view placement, Callback<AdResult> done);
    static bool IsInterstitialReady();
    /// Shows an interstitial when one is ready; the caller goes on at once.
    static void ShowInterstitial();
    /// What the developer stand-in answers next (Completed by default).
    static void SetStandInResult(AdResult result);
};

enum class PurchaseResult { Purchased, Failed, Unavailable, Restored };

/// No store is bound: every purchase fails as unavailable. In developer mode a stand-in completes or fails.
class StorePort {
public:
    /// A localised price text for the product, or empty when the store does not know it.
    static std::string PriceText(std::string_view productId);
    /// Starts a purchase; `done` hears the result in a later frame.
    static void Purchase(std::string_view productId, Callback<PurchaseResult> done);
    /// What the developer stand-in answers next (Purchased by default).
    static void SetStandInResult(PurchaseResult result);
};

} // namespace engine
