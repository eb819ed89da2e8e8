#pragma once

#include "kit/form.h"

namespace kit {
class Button;
class Label;
class Panel;
class SpeedButton;
class StatusBar;
} // namespace kit

// The setup program's one window, "Tindrel opsætning": the system's version in a
// strip at the top, a note, and five buttons that walk the user through the setup
// one after the other. Steps 1 and 3 start the tools Trelvik.exe (the database
// alias) and Sarnop.exe (the network directory) from the program's own folder,
// steps 2 and 4 end them again, and "Afslut" thanks the user and ends the program.
// Exactly one step button is enabled at a time; each finished step shows its check
// mark. The window asks for no close box; where the window manager draws one
// anyway, a click on it asks whether to leave the unfinished setup, and Yes ends
// the tools still running from steps 1 and 3 before the program ends.
class TForm1 : public kit::Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    kit::Panel* Panel1;
    kit::Label* Label1;
    kit::Label* Label3;
    kit::Label* Label2;
    kit::Button* Trin1;
    kit::Button* Trin2;
    kit::Button* Trin3;
    kit::Button* Trin4;
    kit::Button* Trin5;
    kit::SpeedButton* But1;
    kit::SpeedButton* But2;
    kit::SpeedButton* But3;
    kit::SpeedButton* But4;
    kit::StatusBar* StatusBar1;

    void FormShow();
    void Trin1Click();
    void Trin2Click();
    void Trin3Click();
    void Trin4Click();
    void Trin5Click();

    // The line the status bar shows before the first step.
    static QString startingStatusText();
    // The thanks shown by "Afslut".
    static QString closingMessage();
    // The question a close from the window manager asks before the last step.
    static QString leaveUnfinishedQuestion();

protected:
    void formShow() override { FormShow(); }
    void formClose(kit::CloseAction& action) override;

private:
    void createControls();
    void fitAboutDesignMiddle(kit::Label* label);
    QString WindowsVersionText() const;
    bool TerminateProcessesByName(const QString& programName) const;
    // Starts a tool from the program's own folder, then waits 500 ms with the
    // window blocked, so the tool can come up before the user goes on.
    void startTool(const QString& fileName);
    // Ends a step: its button off, the next one on (with the keyboard focus),
    // the status text and the step's check mark.
    void finishStep(kit::Button* done, kit::Button* next, const QString& status,
                    kit::SpeedButton* checkMark);

    // Ends a tool as its step does: every running copy of that name.
    void endTool(const QString& fileName);

    bool finished_ = false;
    // The tools started by steps 1 and 3 and not yet ended by steps 2 and 4.
    QStringList runningTools_;
};
