#pragma once

#include <QString>
#include <stdexcept>

namespace lngtemplate {

// The template could not be made or written.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const QString& message);
};

// Writes a language file that holds every translatable text of every window of
// templateWindows(), in its design (Danish) form: one section per window, in the
// table's order, then "General Settings" with left-to-right reading and the
// default character set. It is the starting point of a new language file and the
// list of keys a shipped one should have.
//
// The windows are created with the data module's tables closed, so no data folder
// is needed. The file is made in a private folder and then put in place whole,
// replacing any file of that name; a failure leaves an existing file unchanged.
void writeLanguageTemplate(const QString& fileName);

} // namespace lngtemplate
