#include "language_template.h"

#include "data/dm.h"
#include "kit/component_owner.h"
#include "localize/char_sets.h"
#include "localize/form_localizer.h"
#include "localize/language_source.h"
#include "template_windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>
#include <vector>

namespace lngtemplate {

TemplateError::TemplateError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

namespace {

template <class T> T* componentOf(QWidget& window) {
    if (const kit::ComponentOwner* owner = kit::componentOwner(&window)) {
        for (QObject* component : owner->components()) {
            if (auto* found = qobject_cast<T*>(component))
                return found;
        }
    }
    return nullptr;
}

// The window's localizer, which writes the window's section under its name.
TQFormLocalizer& localizerOf(QWidget& window, const QString& section) {
    if (window.objectName() != section)
        throw TemplateError(QStringLiteral("The window made for %1 is named %2.")
                                .arg(section, window.objectName()));
    TQFormLocalizer* localizer = componentOf<TQFormLocalizer>(window);
    if (!localizer)
        throw TemplateError(QStringLiteral("The window %1 has no localizer.").arg(section));
    return *localizer;
}

// Refuses a name that cannot become the template file, before any window is made.
void checkTarget(const QString& fileName) {
    if (fileName.isEmpty())
        throw TemplateError(QStringLiteral("No file name was given for the template."));
    const QFileInfo target(fileName);
    if (target.isDir())
        throw TemplateError(QStringLiteral("%1 is a folder, not a file.").arg(fileName));
    if (!target.absoluteDir().exists())
        throw TemplateError(QStringLiteral("The folder of %1 does not exist.")
                                .arg(QDir::toNativeSeparators(target.absolutePath())));
}

// Creates the windows in the program's order with the draft file as the active
// language, and lets each window's localizer write its texts there.
void writeDraft(const QString& draft) {
    const std::span<const TemplateWindow> windows = templateWindows();
    if (windows.empty())
        throw TemplateError(QStringLiteral("There are no windows to write."));

    const TemplateWindow& first = windows.front();
    std::unique_ptr<QWidget> mainWindow = first.create(nullptr);
    TQLanguageSource* source = componentOf<TQLanguageSource>(*mainWindow);
    if (!source)
        throw TemplateError(
            QStringLiteral("The window %1 carries no language source.").arg(first.section));
    // The program's order: the main window, then the data module with its tables closed.
    auto dm = std::make_unique<TDM>();

    // The draft is the only language; making it active translates nothing (it is
    // empty) but lets the localizers write.
    // The draft is written where the user asked, not beside the program.
    source->SetLanguageFolder(QString());
    source->SetLanguages({QStringLiteral("Template=") + draft});
    source->SetActiveLanguage(0);
    localizerOf(*mainWindow, first.section).SaveToSource();
    for (const TemplateWindow& entry : windows.subspan(1)) {
        std::unique_ptr<QWidget> window = entry.create(source);
        localizerOf(*window, entry.section).SaveToSource();
    }
    source->ActiveSettings().SetBiDiMode(bdLeftToRight);
    source->ActiveSettings().SetFontCharSet(localize::kDefaultCharSet);
    source->SetActiveLanguage(-1);

    dm.reset();
    mainWindow.reset();
}

QByteArray readAll(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(
            QStringLiteral("Cannot read the draft %1: %2").arg(fileName, file.errorString()));
    return file.readAll();
}

} // namespace

void writeLanguageTemplate(const QString& fileName) {
    checkTarget(fileName);
    QTemporaryDir work;
    if (!work.isValid())
        throw TemplateError(
            QStringLiteral("Cannot make a temporary folder: %1").arg(work.errorString()));
    const QString draft = work.filePath(QStringLiteral("template.lng"));
    writeDraft(draft);

    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly) || target.write(readAll(draft)) < 0 || !target.commit())
        throw TemplateError(QStringLiteral("Cannot write %1: %2")
                                .arg(QDir::toNativeSeparators(fileName), target.errorString()));
}

} // namespace lngtemplate
