#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPowerSupplies = "/sys/class/power_supply";
constexpr std::size_t kLongestAddress = 2048;

std::string ReadLine(const fs::path& path) {
    std::string text = Files::Read(path).value_or("");
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// The first battery the kernel reports; laptops have one, desktops and most build machines none.
std::optional<fs::path> FindBattery() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kPowerSupplies, error))
        if (ReadLine(entry.path() / "type") == "Battery") return entry.path();
    return std::nullopt;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Only a plain web address goes to the browser: no other scheme, nothing the opener could read as an option.
bool IsWebAddress(std::string_view address) {
    if (address.empty() || address.size() > kLongestAddress) return false;
    const bool web = StartsWithIgnoringCase(address, "http://") || StartsWithIgnoringCase(address, "https://");
    const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte != 0x7f;
    });
    return web && printable;
}

constexpr const char* kOpener = "xdg-open";

// The grandchild's failure to start the opener cannot be heard, so a machine without one is found out first.
bool HasOpener() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(':'), rest.size());
        const std::string_view folder = rest.substr(0, end);
        if (!folder.empty() && ::access((std::string(folder) + "/" + kOpener).c_str(), X_OK) == 0) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// Double fork: the browser's opener is adopted by init, so no zombie is left behind and the game never waits on it.
bool Launch(const std::string& address) {
    if (!HasOpener()) {
        Log::Warning("no {} to open {} with", kOpener, address);
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::fork() == 0) {
            char program[] = "xdg-open";
            char* arguments[] = {program, const_cast<char*>(address.c_str()), nullptr};
            ::execvp(program, arguments);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Everything but the unreserved characters and the separators is escaped, so a folder with spaces still opens.
std::string FileAddress(const fs::path& file) {
    std::string address = "file://";
    for (const char c : file.generic_string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            address += c;
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 15];
        }
    }
    return address;
}

} // namespace

std::string Device::ApplicationVersion() { return DUSKHOLD_VERSION; }

float Device::BatteryLevel() {
    const std::optional<fs::path> battery = FindBattery();
    if (!battery) return 1.0f;
    const std::string capacity = ReadLine(*battery / "capacity");
    char* end = nullptr;
    const float percent = std::strtof(capacity.c_str(), &end);
    if (capacity.empty() || *end) return 1.0f;
    return std::clamp(percent / 100.0f, 0.0f, 1.0f);
}

bool Device::IsCharging() {
    // Without a battery the machine runs on mains power, which is what charging means to the game.
    const std::optional<fs::path> battery = FindBattery();
    if (!battery) return true;
    const std::string status = ReadLine(*battery / "status");
    return status == "Charging" || status == "Full";
}

std::string Device::InstallerName() { return {}; }

bool Device::DeveloperMode() {
    const char* flag = std::getenv("DUSKHOLD_DEVELOPER");
    return flag && *flag && std::strcmp(flag, "0") != 0;
}

bool Device::OpenWebPage(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("not a web address, not opened: {}", address);
        return false;
    }
    if (DeveloperMode()) {
        Log::Info("would open {}", address);
        return true;
    }
    return Launch(std::string(address));
}

bool Device::OpenContentPage(std::string_view name) {
    const fs::path relative = fs::path(name).lexically_normal();
    const bool inside = !name.empty() && relative.is_relative() && !relative.has_root_name() &&
                        (relative.empty() || *relative.begin() != "..");
    std::error_code error;
    const fs::path file = fs::absolute(Files::ContentFolder() / relative, error);
    if (!inside || error || !fs::is_regular_file(file, error)) {
        Log::Warning("no page {} in the content, not opened", name);
        return false;
    }
    const std::string address = FileAddress(file);
    if (DeveloperMode()) {
        Log::Info("would open {}", address);
        return true;
    }
    return Launch(address);
}

} // namespace engine
