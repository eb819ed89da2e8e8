/*
 * Shows the program's message boxes and file dialogs through one replaceable service. The static
 * functions fill in a Message or FileRequest and pass it to the installed object, whose virtual
 * methods do the asking; without one, a QtDialogs is made on first use. The Qt versions build each
 * box from the request, run it modally and translate the result back into an answer, an index or a
 * path. Tests can therefore replace the whole user by installing another object.
 */
#include "dialogs.h"

#include "language.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace kit {

namespace {

// A static inside a function is built at its first use, so the service can be reached whatever the
// order in which other globals are set up.
std::unique_ptr<Dialogs>& current() {
    static std::unique_ptr<Dialogs> dialogs;
    return dialogs;
}

QString titleOf(const Message& message) {
    if (!message.title.isEmpty())
        return message.title;
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

} // namespace

Dialogs::~Dialogs() = default;

Dialogs& Dialogs::instance() {
    // This also applies after install was given a null pointer: the next use brings back the Qt
    // service.
    if (!current())
        current() = std::make_unique<QtDialogs>();
    return *current();
}

// Ownership changes hands both ways. A caller that keeps the returned pointer and installs it
// again later restores what was there, including the null that stands for the default.
std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs) {
    std::unique_ptr<Dialogs> previous = std::move(current());
    current() = std::move(dialogs);
    return previous;
}

Answer Dialogs::show(const Message& message) {
    return instance().showMessage(message);
}

int Dialogs::choose(const Message& message) {
    // Stops here so that showChoice can count on at least one choice, which front and back in the
    // Qt version need.
    if (message.choices.isEmpty())
        return -1;
    return instance().showChoice(message);
}

int Dialogs::showChoice(const Message& message) {
    Message question = message;
    question.buttons = MessageButtons::YesNo;
    // With three choices, Yes gives 0 and any other answer gives 2.
    return showMessage(question) == Answer::Yes ? 0 : int(message.choices.size()) - 1;
}

void Dialogs::information(const QString& text) {
    show({.text = text, .icon = MessageIcon::Information});
}

void Dialogs::warning(const QString& text) {
    show({.text = text, .icon = MessageIcon::Warning});
}

void Dialogs::error(const QString& text) {
    show({.text = text, .icon = MessageIcon::Error});
}

bool Dialogs::question(const QString& text) {
    return show({.text = text, .icon = MessageIcon::Question, .buttons = MessageButtons::YesNo}) ==
           Answer::Yes;
}

void Dialogs::plain(const QString& text, const QString& title) {
    show({.title = title, .text = text});
}

QString Dialogs::openFile(const FileRequest& request) {
    return instance().chooseFile(request);
}

QString Dialogs::saveFile(FileRequest request) {
    // The request is a copy, so setting the flag leaves the caller's own request alone.
    request.save = true;
    return instance().chooseFile(request);
}

QString Dialogs::chooseFolder(FileRequest request) {
    request.folder = true;
    request.save = false;
    return instance().chooseFile(request);
}

QString deleteRecordQuestion() {
    static const LanguageTexts question{"Slet denne post?", "Delete this record?",
                                        "Slette denne posten?", "Ta bort denna post?",
                                        "Diesen Datensatz löschen?"};
    return textInInterfaceLanguage(question);
}

QString displayLineBreaks(const QString& text) {
    QString shown = text;
    // Pairs go before single characters, or one break would become two. The text "\n\r\n\r" turns
    // into "\n\n\r" here and "\n\n" in the next step: two breaks, as meant.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

namespace {

void setUp(QMessageBox& box, const Message& message) {
    box.setWindowTitle(titleOf(message));
    box.setText(displayLineBreaks(message.text));
    // Keeps Qt from guessing at rich text, so a value with angle brackets is shown as it is.
    box.setTextFormat(Qt::PlainText);
    if (!message.details.isEmpty())
        box.setDetailedText(message.details);
    switch (message.icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
}

} // namespace

int QtDialogs::showChoice(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    setUp(box, message);
    // Kept in the order of the choices. Their places in the box are up to Qt, and all share one
    // role, so the index can only come from this list.
    std::vector<QAbstractButton*> buttons;
    for (const QString& choice : message.choices)
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    // Escape or closing the box counts as the last choice; the fallback below gives the same
    // answer if no listed button was clicked.
    box.setEscapeButton(buttons.back());
    box.exec();
    const auto taken = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return taken == buttons.end() ? int(buttons.size()) - 1 : int(taken - buttons.begin());
}

Answer QtDialogs::showMessage(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    setUp(box, message);
    if (message.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Anything but Yes is taken as No, closing the box included.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

namespace {

// The suffix of a kind of file that names one ("Regneark (*.xlsx)" gives "xlsx").
QString suffixOfKind(const QString& kind) {
    // Matches a kind with exactly one plain suffix. "Billeder (*.jpg *.png)" and "Alle (*.*)" both
    // give an empty text.
    static const QRegularExpression single(QStringLiteral("^[^(]*\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch match = single.match(kind.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

// When the user chooses another kind of file to save, a name typed without a suffix
// gets that kind's, and the name in the box changes to it from another kind's.
void followTheKind(QFileDialog& dialog, const QString& fallbackSuffix) {
    QStringList suffixes;
    for (const QString& kind : dialog.nameFilters())
        if (const QString suffix = suffixOfKind(kind); !suffix.isEmpty())
            suffixes << suffix.toLower();
    // With fewer than two known suffixes there is none to change between, and the default suffix
    // set by the caller stays.
    if (suffixes.size() < 2)
        return;
    const auto follow = [&dialog, fallbackSuffix, suffixes](const QString& kind) {
        const QString suffix = suffixOfKind(kind);
        dialog.setDefaultSuffix(suffix.isEmpty() ? fallbackSuffix : suffix);
        // The name line of Qt's own dialog, found by its object name; if it is not there, only the
        // default suffix follows the kind.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (suffix.isEmpty() || !name)
            return;
        const QFileInfo typed(name->text());
        // Only a suffix from the list is replaced: switching to jpg turns "plan.v2.pdf" into
        // "plan.v2.jpg", but "plan.v2" keeps its name.
        if (suffixes.contains(typed.suffix().toLower()) && typed.suffix() != suffix)
            name->setText(typed.completeBaseName() + u'.' + suffix);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    // Starts with the first kind that fits the suggested name. The test for an empty suffix is
    // needed because a name ending in a bare dot would otherwise match a kind without a single
    // suffix.
    for (const QString& kind : dialog.nameFilters())
        if (!dialog.selectedFiles().isEmpty() &&
            dialog.selectedFiles().front().endsWith(u'.' + suffixOfKind(kind),
                                                    Qt::CaseInsensitive) &&
            !suffixOfKind(kind).isEmpty()) {
            dialog.selectNameFilter(kind);
            break;
        }
}

} // namespace

QString QtDialogs::chooseFile(const FileRequest& request) {
    QString start = request.directory;
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : start + u'/' + request.fileName;
    // Qt's own dialog, not the desktop's: it speaks the program's interface language.
    if (request.folder)
        return QFileDialog::getExistingDirectory(
            QApplication::activeWindow(), request.title, request.directory,
            QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    if (!request.save) {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, start,
                                            request.filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
    }
    // Built by hand because the ready-made save function offers no default suffix and no way to
    // follow the chosen kind.
    QFileDialog dialog(QApplication::activeWindow(), request.title, start, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Comes after the default suffix is set, since choosing a kind from then on overrides it.
    followTheKind(dialog, request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace kit
