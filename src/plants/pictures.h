#pragma once

#include <QString>

namespace db {
class Table;
}
namespace kit {
class Image;
class OpenDialog;
} // namespace kit

// The pictures of plants and garden projects: one JPEG file per record, named
// after the record's number, with a shared fallback picture per kind. A picture
// the user fetches is written to the "Billeder" folder of the data folder (the
// program's folder may belong to another user); a record's picture is looked up
// there first and then in the program folder's "Billeder", which also holds the
// fallback pictures shipped with the program. The files belong to no table:
// nothing here deletes them.
namespace plants {

enum class PictureKind { Plant, Project };

// The record's number as its picture name uses it ("12"); empty when the table has
// no current record (or the record has no number).
QString regnrText(const db::Table& table);

// "Plante12.jpg" or "Have12.jpg"; for an empty number the kind's fallback name
// ("Plante.jpg", "Have.jpg").
QString pictureFileName(PictureKind kind, const QString& regnr);
// The program folder's "Billeder/".
QString programPictureFolder();
// The "Billeder/" folder of the data folder that the table's file lies in (or that
// its alias names while it is closed): where fetched pictures are written.
QString dataPictureFolder(const db::Table& table);

// The picture of the table's current record: the data folder's file when there is
// one, else the program folder's when there is one, else the data folder's name
// (where "Hent billede" writes it). Without a current record, the fallback.
QString picturePath(PictureKind kind, const db::Table& table);
// The kind's fallback picture in the program folder's "Billeder/".
QString fallbackPath(PictureKind kind);

// Shows the picture, or the fallback when the picture cannot be loaded. When the
// fallback fails too, the picture area is emptied and kit::Error reports it. A
// screen reader hears the picture as one of `subject` (a plant's or project's
// name), or as no picture when the fallback shows.
void loadWithFallback(kit::Image& image, const QString& path, const QString& fallback,
                      const QString& subject = QString());

// "Hent billede": lets the user choose a file with the window's dialog, checks
// that it is a picture the program can show (see picture_file.h) and only then
// puts it in place of the current record's picture, in one step (a new file in the
// same folder renamed over the old one), and shows it. A chosen file that is
// refused, or a write that fails, is reported in the window's language and the
// old picture stays, on disk and in view. Refuses with a message when there is no
// current record (its picture name would be the fallback's), and with the data's
// read-only message when the data can only be looked at. Returns whether the
// picture was replaced.
bool fetchPicture(kit::OpenDialog& dialog, PictureKind kind, const db::Table& table,
                  kit::Image& image, int languageIndex);

// Opens the picture viewer modally on a picture with its fallback.
void openViewer(const QString& caption, const QString& path, const QString& fallback);

} // namespace plants
