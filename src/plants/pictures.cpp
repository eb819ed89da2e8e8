#include "pictures.h"

#include "billed_form.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "db/postgres/server_files.h"
#include "db/table.h"
#include "kit/control_names.h"
#include "kit/dialogs.h"
#include "kit/engine_messages.h"
#include "kit/handlers.h"
#include "kit/image.h"
#include "kit/language.h"
#include "kit/open_dialog.h"
#include "os/program_folder.h"
#include "picture_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace plants {
namespace {

const kit::LanguageTexts kNoPlant{
    "Der er ingen plante at hente et billede til!",
    "There is no plant to fetch a picture for!",
    "Der er ingen plante at hente et billede til!",
    "Der er ingen plante at hente et billede til!",
    "Es gibt keine Pflanze, für die ein Bild geholt werden kann!",
};

const kit::LanguageTexts kNoProject{
    "Der er intet haveanlæg at hente et billede til!",
    "There is no garden project to fetch a picture for!",
    "Der er intet haveanlæg at hente et billede til!",
    "Der er intet haveanlæg at hente et billede til!",
    "Es gibt keine Gartenanlage, für die ein Bild geholt werden kann!",
};

// %1 why the chosen file cannot be shown.
const kit::LanguageTexts kNotReplaced{
    "%1\n\rDet hidtidige billede er uændret.",      "%1\n\rThe current picture is unchanged.",
    "%1\n\rDet nåværende bildet er uendret.",       "%1\n\rDen nuvarande bilden är oförändrad.",
    "%1\n\rDas bisherige Bild bleibt unverändert.",
};

// %1 the chosen file, %2 the picture file, %3 the reason.
const kit::LanguageTexts kCopyFailed{
    "Billedet %1 kunne ikke kopieres til %2:\n\r%3",
    "The picture %1 could not be copied to %2:\n\r%3",
    "Bildet %1 kunne ikke kopieres til %2:\n\r%3",
    "Bilden %1 kunde inte kopieras till %2:\n\r%3",
    "Das Bild %1 konnte nicht nach %2 kopiert werden:\n\r%3",
};

QString prefix(PictureKind kind) {
    return kind == PictureKind::Plant ? QStringLiteral("Plante") : QStringLiteral("Have");
}

// An open table knows its store: a table file has a path, a server's table none. Only
// a closed one needs the alias file read.
bool onServer(const db::Table& table) {
    if (table.isActive())
        return table.filePath().isEmpty();
    return db::alias::kind(table.databaseName()) == db::alias::Kind::Server;
}

// A garden on a server keeps its pictures in its database; what this program has
// fetched from there or sent there lies in a folder of its own, one per alias.
QString serverPictureCopies(const QString& alias) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Verdalo/") + QString::fromLatin1(alias.toUtf8().toHex());
}

QString dataFolderOf(const db::Table& table) {
    if (table.isActive() && !table.filePath().isEmpty())
        return QFileInfo(table.filePath()).absolutePath();
    if (onServer(table))
        return serverPictureCopies(table.databaseName());
    return db::alias::path(table.databaseName());
}

// Writes the bytes in place of a file in one step: the file is either the
// complete new picture or what it was before. Returns the reason of a failure,
// empty on success.
QString replaceFile(const QString& path, const QByteArray& bytes) {
    // mkpath also succeeds when the folder already exists. It gives no error text, so a reason is
    // put together here; an empty one would mean success.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("mkdir %1").arg(QDir::toNativeSeparators(QFileInfo(path).path()));
    QSaveFile target(path);
    // Until commit the bytes go to a temporary file, so each return before it leaves the old
    // picture untouched.
    if (!target.open(QIODevice::WriteOnly))
        return target.errorString();
    if (target.write(bytes) != bytes.size()) {
        const QString reason = target.errorString();
        target.cancelWriting();
        return reason;
    }
    if (!target.commit())
        return target.errorString();
    return {};
}

} // namespace

// The empty result is how callers recognise that there is no record to name a picture after; a
// stored number 0 gives "0" and counts as a number.
QString regnrText(const db::Table& table) {
    if (!table.isActive() || table.isEmpty())
        return {};
    const db::Field* regnr = table.findField(QStringLiteral("Regnr"));
    if (!regnr || regnr->isNull())
        return {};
    return QString::number(regnr->asInteger());
}

QString pictureFileName(PictureKind kind, const QString& regnr) {
    return prefix(kind) + regnr + QStringLiteral(".jpg");
}

// The folder name is appended without a slash, so os::programFolder() has to end in one.
QString programPictureFolder() {
    return os::programFolder() + QStringLiteral("Billeder/");
}

QString dataPictureFolder(const db::Table& table) {
    return dataFolderOf(table) + QStringLiteral("/Billeder/");
}

QString picturePath(PictureKind kind, const db::Table& table) {
    const QString regnr = regnrText(table);
    if (regnr.isEmpty())
        return fallbackPath(kind);
    const QString name = pictureFileName(kind, regnr);
    const QString own = dataPictureFolder(table) + name;
    if (onServer(table)) {
        // The garden's picture as the server holds it now; the copy fetched before
        // while the server cannot be asked.
        try {
            if (const std::optional<QByteArray> stored =
                    db::postgres::readServerFile(table.databaseName(), name)) {
                if (replaceFile(own, *stored).isEmpty())
                    return own;
            } else {
                QFile::remove(own);
            }
        } catch (const db::EngineError&) {
        }
    }
    if (QFileInfo::exists(own))
        return own;
    const QString shipped = programPictureFolder() + name;
    return QFileInfo::exists(shipped) ? shipped : own;
}

QString fallbackPath(PictureKind kind) {
    return programPictureFolder() + pictureFileName(kind, QString());
}

void loadWithFallback(kit::Image& image, const QString& path, const QString& fallback,
                      const QString& subject) {
    try {
        image.setPicture(QPixmap::fromImage(readPicture(path)));
        // A record without a number of its own is shown the fallback as its path.
        if (path == fallback || !subject.isEmpty())
            kit::describePicture(image, subject, path == fallback);
        return;
    } catch (const kit::Error&) {
        // a record without a picture of its own shows the fallback
    }
    kit::describePicture(image, subject, true);
    try {
        image.setPicture(QPixmap::fromImage(readPicture(fallback)));
    } catch (const kit::Error&) {
        image.clear();
        throw;
    }
}

bool fetchPicture(kit::OpenDialog& dialog, PictureKind kind, const db::Table& table,
                  kit::Image& image, int languageIndex) {
    const QString regnr = regnrText(table);
    if (regnr.isEmpty()) {
        kit::warn(kind == PictureKind::Plant ? kNoPlant : kNoProject, languageIndex);
        return false;
    }
    // Data that can only be looked at gets no new pictures either.
    if (const db::ReadOnlyCause cause = table.readOnlyCause(); cause != db::ReadOnlyCause::None) {
        kit::Dialogs::warning(kit::readOnlyMessage(cause));
        return false;
    }
    if (!dialog.execute())
        return false;
    const QString chosen = dialog.fileName();

    // The chosen file is read and checked once; what replaces the old picture is
    // exactly what was checked.
    PictureFile picture;
    try {
        picture = loadPictureFile(chosen);
    } catch (const kit::Error& refused) {
        if (const auto text = kit::textFor(kNotReplaced, languageIndex))
            kit::Dialogs::warning(text->arg(refused.message()));
        return false;
    }
    const QString target = dataPictureFolder(table) + pictureFileName(kind, regnr);
    if (onServer(table)) {
        try {
            db::postgres::writeServerFile(table.databaseName(), pictureFileName(kind, regnr),
                                          picture.bytes);
        } catch (const db::EngineError& refused) {
            kit::Dialogs::warning(kit::engineMessage(refused));
            return false;
        }
    }
    const QString reason = replaceFile(target, picture.bytes);
    if (!reason.isEmpty()) {
        if (const auto text = kit::textFor(kCopyFailed, languageIndex)) {
            kit::Dialogs::warning(text->arg(QDir::toNativeSeparators(chosen),
                                            QDir::toNativeSeparators(target), reason));
        }
        return false;
    }
    image.setPicture(QPixmap::fromImage(picture.image));
    kit::describePicture(image,
                         table
                             .fieldByName(kind == PictureKind::Plant ? QStringLiteral("Plantenavn")
                                                                     : QStringLiteral("Arbejdet"))
                             .asString(),
                         false);
    return true;
}

void openViewer(const QString& caption, const QString& path, const QString& fallback) {
    // Caption and paths are set before showModal, which is handed the viewer and leaves this
    // pointer empty.
    auto viewer = std::make_unique<TBilledForm>();
    viewer->setCaption(caption);
    viewer->PicturePath = path;
    viewer->FallbackPath = fallback;
    kit::showModal(std::move(viewer));
}

} // namespace plants
