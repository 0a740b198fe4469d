// World labels for the demo, rasterised with FreeType into one small texture each.
#pragma once

namespace demo {

/// Binds the label drawer; false when the font cannot be loaded (labels then stay undrawn).
bool InstallLabels();

} // namespace demo
