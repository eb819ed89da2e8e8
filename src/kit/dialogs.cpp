#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace kit {

namespace {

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
    if (!current())
        current() = std::make_unique<QtDialogs>();
    return *current();
}

std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs) {
    std::unique_ptr<Dialogs> previous = std::move(current());
    current() = std::move(dialogs);
    return previous;
}

Answer Dialogs::show(const Message& message) {
    return instance().showMessage(message);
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
    request.save = true;
    return instance().chooseFile(request);
}

QString deleteRecordQuestion() {
    return QStringLiteral("Slet denne post?");
}

QString displayLineBreaks(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

Answer QtDialogs::showMessage(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titleOf(message));
    box.setText(displayLineBreaks(message.text));
    box.setTextFormat(Qt::PlainText);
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
    if (message.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

QString QtDialogs::chooseFile(const FileRequest& request) {
    QString start = request.directory;
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : start + u'/' + request.fileName;
    // Qt's own dialog, not the desktop's: it speaks the program's interface language.
    if (!request.save) {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, start,
                                            request.filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
    }
    QFileDialog dialog(QApplication::activeWindow(), request.title, start, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace kit
