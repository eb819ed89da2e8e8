#pragma once

#include <QPixmap>

namespace plants {

// The small pictures of the registration window's two glyph buttons, drawn here so
// they look the same on every desktop theme.
QPixmap insertPlantGlyph();  // "Indsæt plante": a leaf with an arrow into the form
QPixmap fetchPictureGlyph(); // "Hent billede": a framed landscape picture

} // namespace plants
