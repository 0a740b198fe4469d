#include <cstdlib>
#include <cstring>

#include "engine/platform/Platform.h"

namespace engine {

bool Device::DeveloperMode() {
    const char* flag = std::getenv("DUSKHOLD_DEVELOPER");
    return flag && *flag && std::strcmp(flag, "0") != 0;
}

} // namespace engine
