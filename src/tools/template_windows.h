#pragma once

#include <QString>
#include <memory>
#include <span>

class QWidget;
class TQCustomLanguageSource;

namespace lngtemplate {

// Creates one window of the program as its opener does; source is the program's
// language source (nullptr for the main window, which carries that source).
using WindowFactory = std::unique_ptr<QWidget> (*)(TQCustomLanguageSource* source);

struct TemplateWindow {
    // The window's component name, which is its section in the language files.
    QString section;
    WindowFactory create;
};

// Every window of the program that carries a localizer, the main window first.
std::span<const TemplateWindow> templateWindows();

} // namespace lngtemplate
