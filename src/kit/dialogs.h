#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace kit {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// One modal message box. An empty title shows the application's title.
struct Message {
    QString title = {};
    QString text = {};
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // For Dialogs::choose: one button per choice, named by the caller (buttons is
    // not used then). The first is the default; closing the box picks the last.
    QStringList choices = {};
    // A longer text the box offers behind a button of its own (a list of lines).
    QString details = {};
};

// One file dialog, for opening or saving. filter is in Qt's form ("Billede (*.jpg)").
struct FileRequest {
    QString title = {};
    QString filter = {};
    QString directory = {};
    QString fileName = {};
    bool save = false;
    // Added to a name typed without one when saving ("pdf").
    QString defaultSuffix = {};
    // A folder is chosen instead of a file (see Dialogs::chooseFolder).
    bool folder = false;
};

// The program's message boxes and file dialogs, one service for the whole process.
// The program uses the Qt one (installed by default); tests install a scripted one
// that records every box and answers as told.
class Dialogs {
public:
    virtual ~Dialogs();

    static void information(const QString& text);
    static void warning(const QString& text);
    static void error(const QString& text);
    // A question with Yes and No; true when the answer is Yes.
    static bool question(const QString& text);
    // A box without an icon, with one OK button.
    static void plain(const QString& text, const QString& title = {});
    static Answer show(const Message& message);
    // A message whose buttons name the choices; returns the index of the one taken.
    static int choose(const Message& message);
    // The chosen file, or an empty text when the user cancelled.
    static QString openFile(const FileRequest& request);
    // The file to save to (the dialog asks before replacing one), or an empty text.
    static QString saveFile(FileRequest request);
    // An existing folder (the dialog starts in request.directory), or an empty text.
    static QString chooseFolder(FileRequest request);

    static Dialogs& instance();
    // Installs a service and returns the one it replaces (nullptr for the default).
    static std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> dialogs);

protected:
    virtual Answer showMessage(const Message& message) = 0;
    virtual QString chooseFile(const FileRequest& request) = 0;
    // By default a Yes/No question: Yes takes the first choice, No the last.
    virtual int showChoice(const Message& message);
};

// Message boxes and file dialogs of Qt.
class QtDialogs : public Dialogs {
protected:
    Answer showMessage(const Message& message) override;
    QString chooseFile(const FileRequest& request) override;
    int showChoice(const Message& message) override;
};

// The question asked before a bound control deletes the current row, in the
// interface language.
QString deleteRecordQuestion();

// A text with the design's line breaks ("\n\r", "\r\n", "\r") as Qt shows them.
QString displayLineBreaks(const QString& text);

} // namespace kit
