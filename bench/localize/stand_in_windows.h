#pragma once

// Stand-ins for the localized windows that the program does not have yet, for the
// language-switch benchmark. Each is a kit::Form with the design's name, caption,
// controls, texts and grid columns (projects with the materials panel, overview,
// plant-name catalogue), bound to the data module's sources like the real window,
// with the localizer and property names of the design. They carry no handlers: a
// language switch does not run any.

#include "tools/template_windows.h"

#include <vector>

namespace bench {

// The stand-ins by section name.
const std::vector<lngtemplate::TemplateWindow>& standInWindows();

} // namespace bench
