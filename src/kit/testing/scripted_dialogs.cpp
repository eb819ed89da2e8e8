/*
 * Answers dialogs without showing any: each request is recorded, then answered from a queue, or
 * with a fixed fallback when the queue is empty. ScriptedDialogsScope installs such an object for
 * its own lifetime and then puts the previous one back.
 */
#include "scripted_dialogs.h"

namespace kit::testing {

QStringList ScriptedDialogs::texts() const {
    QStringList all;
    for (const Message& message : messages)
        all.append(message.text);
    return all;
}

QStringList ScriptedDialogs::texts(MessageIcon icon) const {
    QStringList matching;
    for (const Message& message : messages) {
        if (message.icon == icon)
            matching.append(message.text);
    }
    return matching;
}

// defaultAnswer is left as it was set.
void ScriptedDialogs::clear() {
    messages.clear();
    fileRequests.clear();
    answers_.clear();
    choices_.clear();
    files_.clear();
}

Answer ScriptedDialogs::showMessage(const Message& message) {
    messages.push_back(message);
    // A message with only an OK button uses up no queued answer.
    if (message.buttons == MessageButtons::Ok)
        return Answer::Ok;
    if (answers_.empty())
        return defaultAnswer;
    const Answer next = answers_.front();
    answers_.pop_front();
    return next;
}

int ScriptedDialogs::showChoice(const Message& message) {
    messages.push_back(message);
    // Falls back to the last choice: 2 when there are three, -1 when there are none.
    if (choices_.empty())
        return int(message.choices.size()) - 1;
    const int next = choices_.front();
    choices_.pop_front();
    return next;
}

QString ScriptedDialogs::chooseFile(const FileRequest& request) {
    fileRequests.push_back(request);
    // An empty name is what OpenDialog::execute takes as cancelled.
    if (files_.empty())
        return {};
    QString next = files_.front();
    files_.pop_front();
    return next;
}

ScriptedDialogsScope::ScriptedDialogsScope() {
    auto scripted = std::make_unique<ScriptedDialogs>();
    // The pointer is taken before the move, which hands ownership to Dialogs.
    dialogs_ = scripted.get();
    previous_ = Dialogs::install(std::move(scripted));
}

ScriptedDialogsScope::~ScriptedDialogsScope() {
    // Nested scopes must end in reverse order, or an earlier object would be put back too soon.
    Dialogs::install(std::move(previous_));
}

} // namespace kit::testing
