#pragma once

#include "kit/language.h"

#include <QString>
#include <span>

// The columns of the exchanged files: a field of a table and its column title in
// the five languages (the titles the windows' grids show for it).
namespace exchange {

struct Column {
    const char* field;
    kit::LanguageTexts title;
};

// The plant overview's grid, in its order.
std::span<const Column> plantColumns();
// Further plant fields a file from elsewhere may bring (the notes).
std::span<const Column> extraPlantColumns();
// The projects grid, then the materials grid, in their orders.
std::span<const Column> projectColumns();
std::span<const Column> materialColumns();
// The further stored fields of projects and materials that no grid shows (the notes).
std::span<const Column> extraProjectColumns();
std::span<const Column> extraMaterialColumns();

// A column's title in a language (-1 Dansk ... 3 Deutsch; Danish for any other).
QString titleIn(const Column& column, int languageIndex);

// The plant field a column title names in any of the five languages, or by the
// field's own name (letter case and surrounding blanks ignored); empty when none.
QString plantFieldForTitle(const QString& title);

} // namespace exchange
