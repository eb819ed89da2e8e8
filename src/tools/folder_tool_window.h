#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tools {

// The window shared by the setup program's two tools: a text that says what the
// tool does, a folder (typed or chosen with "Gennemse..."), a button that applies
// it and one that closes the tool, and a line that tells what was done. The tool
// is in Danish, like the setup program that starts it.
class FolderToolWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* introLabel;
    QLabel* folderLabel;
    QLineEdit* folderEdit;
    QPushButton* browseButton;
    QPushButton* applyButton;
    QPushButton* closeButton;
    QLabel* resultLabel;

    // Applies the folder in the edit: a folder that is not a full path is refused
    // with a message; a failure of the tool's work is shown in the error box and
    // changes nothing. Returns whether the work was done.
    bool applyFolder();

protected:
    FolderToolWindow(const QString& title, const QString& intro, const QString& folderCaption,
                     const QString& applyCaption);

    // The tool's work on a full, clean folder path; returns the line that tells
    // what was done, or throws (db::EngineError, kit::Error) saying why not.
    virtual QString apply(const QString& folder) = 0;
    // What the apply button does: applyFolder() unless the tool offers more than a
    // folder.
    virtual void applyClicked() { applyFolder(); }

    void showResult(const QString& text);
    // Leaves only "Luk" usable, with a line that says why.
    void refuse(const QString& reason);

private:
    void browse();
};

// The full, clean path of a folder typed by the user ("~/" stands for the home
// folder); nothing for an empty or relative text.
std::optional<QString> fullFolderPath(const QString& typed);

// Whether two paths name the same folder (links followed where the folders exist).
bool sameFolder(const QString& a, const QString& b);

// The program of a tool: its window until the user closes it or the program is
// asked to end (SIGTERM from the setup program), which it does cleanly, after the
// work in hand.
int runTool(int argc, char** argv, const QString& name,
            const std::function<std::unique_ptr<QWidget>()>& makeWindow);

} // namespace tools
