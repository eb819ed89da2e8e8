#pragma once

#include "db/server_address.h"
#include "form.h"

#include <QString>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace kit {

// The window that asks for the password of a role on a garden's server, in the
// interface language: which server, database and user it is for, and, when the last
// password was refused, that it asks again. The input is masked; OK and Cancel are
// Qt's own buttons, so they follow the language too. Escape cancels, like a message
// box.
class PasswordDialog : public Form {
    Q_OBJECT
public:
    // How long the password given here is used.
    enum class Keeping {
        ForSession, // kept in memory until the program ends
        NotKept,    // used for one try only (the setup program's connection test)
    };

    PasswordDialog(const db::ServerAddress& address, bool again,
                   Keeping keeping = Keeping::ForSession, QWidget* parent = nullptr);
    ~PasswordDialog() override;

    QLabel* messageLabel;
    QLabel* noteLabel;
    QLabel* passwordLabel;
    QLineEdit* passwordEdit;
    QDialogButtonBox* buttons;

    QString password() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the dialog modally over the active window; the password typed, or nothing
// when the user cancelled. The dialog's edit is emptied before it goes.
std::optional<QString> askPassword(const db::ServerAddress& address, bool again,
                                   PasswordDialog::Keeping keeping);

// Makes the dialog the program's password prompt (db::setPasswordPrompt); the
// passwords it gives are kept for the session only.
void installPasswordPrompt();

} // namespace kit
