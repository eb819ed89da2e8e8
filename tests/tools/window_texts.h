#pragma once

// The translatable texts of a window as a person sees them, read straight from the
// controls, and language files made from the template with every text changed.

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;
class TQFormLocalizer;

namespace tools_test {

// Key (as in the language files) -> the text, or the items of a list such as a
// grid's column titles. Covers the window and every component it owns, for the
// property names of its localizer; blank texts are left out, as the writer does.
using WindowTexts = QMap<QString, QStringList>;
WindowTexts windowTexts(QWidget& window);

TQFormLocalizer* localizerOf(QWidget& window);

// A text as the changed language shows it.
QString changed(const QString& text);
// The same texts with every one changed.
WindowTexts changed(const WindowTexts& texts);

// Copies a language file with every window text changed (lists item by item);
// "General Settings" is copied as it stands.
void writeChangedCopy(const QString& from, const QString& to);

} // namespace tools_test
