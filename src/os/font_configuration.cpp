#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace os {

// fontconfig makes its configuration once, whichever thread asks first; a lookup
// made while the worker still reads it simply gets the same configuration.
FontConfigurationAhead::FontConfigurationAhead()
    : worker_([] { FcInit(); }) {}

FontConfigurationAhead::~FontConfigurationAhead() {
    worker_.join();
}

} // namespace os
