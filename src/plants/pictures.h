#pragma once

#include <QString>

namespace db {
class Table;
}
namespace kit {
class Image;
class OpenDialog;
} // namespace kit

// The pictures of plants and garden projects: one JPEG file per record in the
// folder "Billeder" beside the program, named after the record's number, with a
// shared fallback picture per kind. The files belong to no table: nothing here
// deletes them.
namespace plants {

enum class PictureKind { Plant, Project };

// The record's number as its picture name uses it ("12"); empty when the table has
// no current record (or the record has no number).
QString regnrText(const db::Table& table);

// The program folder's "Billeder/".
QString pictureFolder();
// "Billeder/Plante12.jpg" or "Billeder/Have12.jpg" in the program folder; for an
// empty number the kind's fallback picture.
QString picturePath(PictureKind kind, const QString& regnr);
// The picture of the table's current record.
QString picturePath(PictureKind kind, const db::Table& table);
// "Billeder/Plante.jpg" or "Billeder/Have.jpg" in the program folder.
QString fallbackPath(PictureKind kind);

// Shows the picture, or the fallback when the picture cannot be loaded. When the
// fallback fails too, the picture area is emptied and kit::Error reports it.
void loadWithFallback(kit::Image& image, const QString& path, const QString& fallback);

// "Hent billede": lets the user choose a file with the window's dialog, copies it
// over the current record's picture and shows it. Refuses with a message when there
// is no current record (its picture name would be the fallback's), and reports a
// copy that fails, keeping the previous picture. A copied file that cannot be shown
// throws kit::Error and the previous picture stays in view. Returns whether a new
// picture was copied.
bool fetchPicture(kit::OpenDialog& dialog, PictureKind kind, const db::Table& table,
                  kit::Image& image, int languageIndex);

// Opens the picture viewer modally on a picture with its fallback.
void openViewer(const QString& caption, const QString& path, const QString& fallback);

} // namespace plants
