#pragma once

#include "kit/dialogs.h"

#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace kit::testing {

// A dialogs service for tests: records every message box and file dialog and
// answers as told. Questions without a scripted answer get defaultAnswer (No, the
// answer that changes nothing); file dialogs without a scripted file are cancelled.
class ScriptedDialogs : public Dialogs {
public:
    // Every message box shown, in order.
    std::vector<Message> messages;
    // Every file dialog shown, in order.
    std::vector<FileRequest> fileRequests;
    Answer defaultAnswer = Answer::No;

    // The answer to the next Yes/No question.
    void answer(Answer next) { answers_.push_back(next); }
    // The index taken in the next box with choices; without one, the last choice.
    void chooseNext(int index) { choices_.push_back(index); }
    // The file chosen in the next file dialog; an empty text cancels it.
    void chooseFileNext(const QString& path) { files_.push_back(path); }

    QStringList texts() const;
    // The texts of the boxes shown with this icon.
    QStringList texts(MessageIcon icon) const;
    void clear();

protected:
    Answer showMessage(const Message& message) override;
    QString chooseFile(const FileRequest& request) override;
    int showChoice(const Message& message) override;

private:
    std::deque<int> choices_;
    std::deque<Answer> answers_;
    std::deque<QString> files_;
};

// Installs a ScriptedDialogs for its lifetime and puts the previous service back.
class ScriptedDialogsScope {
public:
    ScriptedDialogsScope();
    ~ScriptedDialogsScope();
    ScriptedDialogsScope(const ScriptedDialogsScope&) = delete;
    ScriptedDialogsScope& operator=(const ScriptedDialogsScope&) = delete;

    ScriptedDialogs& dialogs() { return *dialogs_; }
    ScriptedDialogs* operator->() { return dialogs_; }

private:
    ScriptedDialogs* dialogs_;
    std::unique_ptr<Dialogs> previous_;
};

} // namespace kit::testing
