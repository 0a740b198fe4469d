#include "game/ui/settings/WebPage.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/locale/LocalesManager.h"
#include "game/ui/notifications/WindowTip.h"

namespace game {

bool OpenWebPageOrTell(const std::string& address, const engine::Button* button) {
    // A web address goes to the browser as it is; anything else names a page shipped in the content.
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    if (!address.empty() && (web ? engine::Device::OpenWebPage(address) : engine::Device::OpenContentPage(address)))
        return true;
    const auto* rect = button ? button->GetObject().Get<engine::RectTransform>() : nullptr;
    // Over the link itself rather than above it, where the window's other rows are.
    const engine::Vec2 at = rect ? rect->CanvasRect().Center() - engine::Vec2(0, WindowTip::kAbove) : engine::Vec2(0);
    if (WindowTip* tip = WindowTip::Instance()) tip->ShowTip(LocalesManager::Locale(kNoPageText), at);
    return false;
}

} // namespace game
