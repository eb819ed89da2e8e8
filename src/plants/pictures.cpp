#include "pictures.h"

#include "billed_form.h"
#include "db/table.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/image.h"
#include "kit/open_dialog.h"
#include "kit/language.h"
#include "os/program_folder.h"
#include "picture_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

// %1 the chosen file, %2 the picture file, %3 the reason.
const kit::LanguageTexts kCopyFailed{
    "Billedet %1 kunne ikke kopieres til %2:\n\r%3",
    "The picture %1 could not be copied to %2:\n\r%3",
    "Billedet %1 kunne ikke kopieres til %2:\n\r%3",
    "Billedet %1 kunne ikke kopieres til %2:\n\r%3",
    "Das Bild %1 konnte nicht nach %2 kopiert werden:\n\r%3",
};

QString prefix(PictureKind kind) {
    return kind == PictureKind::Plant ? QStringLiteral("Plante") : QStringLiteral("Have");
}

// Copies a file over another in one step: the target is either the complete copy
// or what it was before. Returns the reason of a failure, empty on success.
QString copyOver(const QString& from, const QString& to) {
    if (!QFileInfo(from).isFile())
        return QStringLiteral("not a file");
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return target.errorString();
    QByteArray chunk;
    while (!(chunk = source.read(1 << 16)).isEmpty()) {
        if (target.write(chunk) != chunk.size()) {
            const QString reason = target.errorString();
            target.cancelWriting();
            return reason;
        }
    }
    if (source.error() != QFileDevice::NoError) {
        const QString reason = source.errorString();
        target.cancelWriting();
        return reason;
    }
    if (!target.commit())
        return target.errorString();
    return {};
}

} // namespace

QString regnrText(const db::Table& table) {
    if (!table.isActive() || table.isEmpty())
        return {};
    const db::Field* regnr = table.findField(QStringLiteral("Regnr"));
    if (!regnr || regnr->isNull())
        return {};
    return QString::number(regnr->asInteger());
}

QString pictureFolder() {
    return os::programFolder() + QStringLiteral("Billeder/");
}

QString picturePath(PictureKind kind, const QString& regnr) {
    return pictureFolder() + prefix(kind) + regnr + QStringLiteral(".jpg");
}

QString picturePath(PictureKind kind, const db::Table& table) {
    return picturePath(kind, regnrText(table));
}

QString fallbackPath(PictureKind kind) {
    return picturePath(kind, QString());
}

void loadWithFallback(kit::Image& image, const QString& path, const QString& fallback) {
    try {
        image.setPicture(QPixmap::fromImage(readPicture(path)));
        return;
    } catch (const kit::Error&) {
        // a record without a picture of its own shows the fallback
    }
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
    if (!dialog.execute())
        return false;
    const QString chosen = dialog.fileName();
    const QString path = picturePath(kind, regnr);
    QDir().mkpath(pictureFolder());
    const QString reason = copyOver(chosen, path);
    if (!reason.isEmpty()) {
        if (const auto text = kit::textFor(kCopyFailed, languageIndex)) {
            kit::Dialogs::warning(text->arg(QDir::toNativeSeparators(chosen),
                                            QDir::toNativeSeparators(path), reason));
        }
        return false;
    }
    image.setPicture(QPixmap::fromImage(readPicture(path)));
    return true;
}

void openViewer(const QString& caption, const QString& path, const QString& fallback) {
    auto viewer = std::make_unique<TBilledForm>();
    viewer->setCaption(caption);
    viewer->PicturePath = path;
    viewer->FallbackPath = fallback;
    kit::showModal(std::move(viewer));
}

} // namespace plants
