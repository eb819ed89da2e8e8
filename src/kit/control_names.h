#pragma once

// The names and roles a screen reader hears for the controls of a window.
//
// A label names the control it stands above or beside (its buddy): an edit, list
// or check box is heard as "Plantenavn". A button is heard by its caption, or by its
// hint when it shows only a picture. A grid and a picture have no label of their
// own: a window gives the grid its name in the five languages, and a picture is
// heard as "Billede af <subject>" or, when it shows a fallback, "Intet billede".
// Names follow the interface language; the form localizer names a window again
// each time it has translated it.

#include "language.h"

#include <QString>

class QWidget;

namespace kit {

class Image;
class Label;

// Names every control of a window that has no name of its own, in the language with
// this index (the interface language when it is outside -1..3). Labels not yet
// paired with a control are paired here, by their place.
void nameControls(QWidget* window, int languageIndex);
void nameControls(QWidget* window);

// The name a screen reader gives a control that has no label (a grid), in the five
// languages.
void setAccessibleTexts(QWidget* control, const LanguageTexts& texts);

// What a picture shows: a picture of this subject, or a fallback when `fallback`.
void describePicture(Image& image, const QString& subject, bool fallback);

// Names a label's control again after its caption changed.
void labelCaptionChanged(Label& label);

// Installs the roles of the kit's own drawn controls (pictures, the shadowed title)
// with Qt's accessibility; done once by the first window.
void installAccessibleRoles();

} // namespace kit
