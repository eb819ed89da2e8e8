/*
 * Builds the dialog that the tools derive from and runs it as a program. A derived class supplies
 * the work in apply(); applyFolder() checks the typed path before that call and shows the result
 * line after it. The apply button goes through the virtual applyClicked(), so a tool can put
 * another action in its place. fullFolderPath() decides what counts as a usable path, both for
 * applying and for where the folder dialog opens.
 */
#include "folder_tool_window.h"

#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/qt_texts.h"
#include "os/termination_signals.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools {

// The widgets are made without a parent; installing the layouts on the dialog makes it their
// parent, and so their owner.
FolderToolWindow::FolderToolWindow(const QString& title, const QString& intro,
                                   const QString& folderCaption, const QString& applyCaption)
    : introLabel(new QLabel(intro))
    , folderLabel(new QLabel(folderCaption))
    , folderEdit(new QLineEdit)
    , browseButton(new QPushButton(QStringLiteral("&Gennemse...")))
    , applyButton(new QPushButton(applyCaption))
    , closeButton(new QPushButton(QStringLiteral("&Luk")))
    , resultLabel(new QLabel) {
    setWindowTitle(title);
    introLabel->setWordWrap(true);
    folderLabel->setBuddy(folderEdit);
    folderEdit->setMinimumWidth(380);
    resultLabel->setWordWrap(true);
    // Results hold paths and error texts, which must appear as written even when they contain
    // characters that look like markup.
    resultLabel->setTextFormat(Qt::PlainText);
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    applyButton->setDefault(true);
    // Buttons in a QDialog are auto-default and take over Enter when focused; with that off, Enter
    // stays with the apply button.
    closeButton->setAutoDefault(false);
    browseButton->setAutoDefault(false);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(folderEdit, 1);
    folderRow->addWidget(browseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(applyButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introLabel);
    layout->addSpacing(6);
    layout->addLayout(folderRow);
    layout->addWidget(resultLabel);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setMinimumWidth(560);

    connect(browseButton, &QPushButton::clicked, this, [this] { browse(); });
    // The virtual call is made at click time, so it reaches a derived override although the
    // connection is made in the base constructor.
    connect(applyButton, &QPushButton::clicked, this, [this] { applyClicked(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool FolderToolWindow::applyFolder() {
    const std::optional<QString> folder = fullFolderPath(folderEdit->text());
    if (!folder) {
        kit::Dialogs::warning(QStringLiteral("Skriv hele stien til mappen: den begynder med "
                                             "\"/\" (eller \"~/\" for din hjemmemappe)."));
        folderEdit->setFocus();
        return false;
    }
    // The edit shows the path really used: "~/have/" typed becomes the home folder's path followed
    // by "/have".
    folderEdit->setText(*folder);
    QString result;
    if (!kit::runHandler([&] { result = apply(*folder); }))
        return false;
    showResult(result);
    closeButton->setFocus();
    return true;
}

void FolderToolWindow::showResult(const QString& text) {
    resultLabel->setText(text);
    // The window grows when the line needs more room than it has.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    // Only growth is wanted: a short text must not shrink a window that the user has enlarged.
    if (needed > height())
        resize(width(), needed);
}

void FolderToolWindow::refuse(const QString& reason) {
    showResult(reason);
    for (QWidget* widget : {static_cast<QWidget*>(folderEdit), static_cast<QWidget*>(browseButton),
                            static_cast<QWidget*>(applyButton)})
        widget->setEnabled(false);
    // The apply button is disabled now, so Enter has to move to the one button left.
    closeButton->setDefault(true);
    closeButton->setFocus();
}

void FolderToolWindow::browse() {
    // The dialog opens at the folder typed, or at the nearest folder above it that
    // exists (a new data folder is not there yet).
    QString start = fullFolderPath(folderEdit->text()).value_or(QDir::homePath());
    // With only "/srv" present, "/srv/haver/ny" steps to "/srv/haver" and then "/srv". The root is
    // its own parent, so the second test ends the climb there.
    while (!QFileInfo(start).isDir() && start != QDir::rootPath())
        start = QFileInfo(start).absolutePath();
    // Qt's own dialog, so its texts follow the program's language.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, folderLabel->text().remove(u'&').remove(u':'), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty())
        folderEdit->setText(QDir::cleanPath(chosen));
}

std::optional<QString> fullFolderPath(const QString& typed) {
    QString text = typed.trimmed();
    // mid(1) drops the tilde and keeps the slash. "~other/have" is not expanded and is then
    // refused below as relative.
    if (text == u'~' || text.startsWith(QStringLiteral("~/")))
        text = QDir::homePath() + text.mid(1);
    if (text.isEmpty() || !QDir::isAbsolutePath(text))
        return std::nullopt;
    return QDir::cleanPath(text);
}

bool sameFolder(const QString& a, const QString& b) {
    // canonicalFilePath() is empty for a path that does not exist; if either is, the cleaned texts
    // are compared instead.
    const QString realA = QFileInfo(a).canonicalFilePath();
    const QString realB = QFileInfo(b).canonicalFilePath();
    if (!realA.isEmpty() && !realB.isEmpty())
        return realA == realB;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

int runTool(int argc, char** argv, const QString& name,
            const std::function<std::unique_ptr<QWidget>()>& makeWindow) {
    // Widgets need the application object, so it is made first; the window, declared later, is
    // also destroyed before it.
    QApplication app(argc, argv);
    QApplication::setApplicationName(name);
    kit::installQtTexts();
    os::endOnTerminationSignals();
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    return app.exec();
}

} // namespace tools
