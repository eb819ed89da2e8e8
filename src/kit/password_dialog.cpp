/*
 * Asks for a database password in a modal window and hands the typed text back to the caller. The
 * constructor builds the question from the server address, putting a default wherever the address
 * leaves the user, host or database empty, and lays out the masked edit with its buttons.
 * askPassword runs the dialog, reads the edit after an accepted close and empties it whichever way
 * the dialog ended. installPasswordPrompt registers a function that goes through askPassword, so
 * the database layer's prompt opens this same window.
 */
#include "password_dialog.h"

#include "db/server_password.h"
#include "language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <pwd.h>
#include <unistd.h>

namespace kit {
namespace {

// Each text table here gives Danish, English, Norwegian, Swedish and German in that order; a new
// text must keep it, as the entries carry no language of their own.
const LanguageTexts kTitle{"Adgangskode", "Password", "Passord", "Lösenord", "Passwort"};

// %1 the user, %2 the database, %3 the server.
const LanguageTexts kAsk{
    "Skriv adgangskoden for brugeren %1 til databasen %2 på serveren %3.",
    "Enter the password of the user %1 for the database %2 on the server %3.",
    "Skriv passordet for brukeren %1 til databasen %2 på serveren %3.",
    "Skriv lösenordet för användaren %1 till databasen %2 på servern %3.",
    "Geben Sie das Passwort des Benutzers %1 für die Datenbank %2 auf dem Server %3 ein.",
};
// Takes the same three placeholders as kAsk, because one arg() call in the constructor fills
// whichever of the two is chosen.
const LanguageTexts kAskAgain{
    "Adgangskoden blev afvist. Skriv adgangskoden for brugeren %1 til databasen %2 på "
    "serveren %3 igen.",
    "The password was refused. Enter the password of the user %1 for the database %2 on the "
    "server %3 again.",
    "Passordet ble avvist. Skriv passordet for brukeren %1 til databasen %2 på serveren %3 "
    "igjen.",
    "Lösenordet avvisades. Skriv lösenordet för användaren %1 till databasen %2 på servern %3 "
    "igen.",
    "Das Passwort wurde abgelehnt. Geben Sie das Passwort des Benutzers %1 für die Datenbank %2 "
    "auf dem Server %3 erneut ein.",
};
const LanguageTexts kKeptForSession{
    "Adgangskoden gemmes ikke; programmet husker den, indtil det lukkes.",
    "The password is not saved; the program remembers it until it closes.",
    "Passordet lagres ikke; programmet husker det til det lukkes.",
    "Lösenordet sparas inte; programmet kommer ihåg det tills det stängs.",
    "Das Passwort wird nicht gespeichert; das Programm merkt es sich, bis es beendet wird.",
};
const LanguageTexts kNotKept{
    "Adgangskoden bruges kun til denne prøve og gemmes ikke.",
    "The password is used for this test only and is not kept.",
    "Passordet brukes bare til denne testen og lagres ikke.",
    "Lösenordet används bara för det här testet och sparas inte.",
    "Das Passwort wird nur für diesen Test verwendet und nicht gespeichert.",
};
// The ampersand marks the letter that, with Alt, moves the focus to the edit through the label's
// buddy.
const LanguageTexts kPasswordCaption{
    "&Adgangskode:", "&Password:", "&Passord:", "&Lösenord:", "&Passwort:"};

QString text(const LanguageTexts& texts) {
    return textInInterfaceLanguage(texts);
}

// The role libpq logs in as when the address names none: the login name.
QString userOf(const db::ServerAddress& address) {
    if (!address.user().isEmpty())
        return address.user();
    // getpwuid returns null when the user id has no account entry; the USER variable then serves,
    // and the result is empty if that is unset too. The entry lies in storage that a later call
    // may overwrite, so the name is copied out at once.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

// The server as the question shows it: host "db1" with port 5433 gives "db1:5433", and port 0
// leaves the number out.
QString serverOf(const db::ServerAddress& address) {
    QString host = address.host().isEmpty() ? QStringLiteral("localhost") : address.host();
    // A colon in the host means an IPv6 address. The brackets keep its colons apart from the
    // port's: "::1" with port 5433 becomes "[::1]:5433".
    if (host.contains(u':'))
        host = u'[' + host + u']';
    return address.port() == 0 ? host : host + u':' + QString::number(address.port());
}

} // namespace

PasswordDialog::PasswordDialog(const db::ServerAddress& address, bool again, Keeping keeping,
                               QWidget* parent)
    : Form(parent)
    , messageLabel(new QLabel(this))
    , noteLabel(new QLabel(this))
    , passwordLabel(new QLabel(text(kPasswordCaption), this))
    , passwordEdit(new QLineEdit(this))
    , buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("PasswordDialog"));
    messageLabel->setObjectName(QStringLiteral("Message"));
    noteLabel->setObjectName(QStringLiteral("Note"));
    passwordLabel->setObjectName(QStringLiteral("PasswordLabel"));
    passwordEdit->setObjectName(QStringLiteral("Password"));
    buttons->setObjectName(QStringLiteral("Buttons"));
    setCaption(text(kTitle));
    setPosition(Position::ScreenCenter);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // libpq uses the user name as the database name when none is given, so the question names the
    // database the login will really reach.
    const QString database = address.database().isEmpty() ? userOf(address) : address.database();
    // The three values go into one arg() call, which replaces all placeholders in a single pass.
    // With chained calls a user name containing "%2" would be filled in again by the next one.
    messageLabel->setText(
        text(again ? kAskAgain : kAsk).arg(userOf(address), database, serverOf(address)));
    messageLabel->setWordWrap(true);
    // User, database and server names come from the address; as plain text, any markup characters
    // in them are shown as they are.
    messageLabel->setTextFormat(Qt::PlainText);
    noteLabel->setText(text(keeping == Keeping::ForSession ? kKeptForSession : kNotKept));
    noteLabel->setWordWrap(true);
    noteLabel->setTextFormat(Qt::PlainText);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordLabel->setBuddy(passwordEdit);

    // A screen reader says what is asked and why.
    const QString title = text(kTitle);
    setAccessibleName(title);
    setAccessibleDescription(messageLabel->text());
    // Strips the shortcut mark and the colon, so "&Password:" is announced as "Password".
    passwordEdit->setAccessibleName(QString(passwordLabel->text()).remove(u'&').remove(u':'));
    passwordEdit->setAccessibleDescription(messageLabel->text());

    auto* row = new QFormLayout;
    row->addRow(passwordLabel, passwordEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel);
    layout->addSpacing(4);
    layout->addLayout(row);
    layout->addWidget(noteLabel);
    layout->addSpacing(4);
    layout->addWidget(buttons);
    // The window follows its layout's size hint and cannot be resized by the user. The minimum
    // widths below give the word-wrapped labels room, so the texts do not fold into a narrow
    // column.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    messageLabel->setMinimumWidth(360);
    noteLabel->setMinimumWidth(360);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    passwordEdit->setFocus();
}

PasswordDialog::~PasswordDialog() = default;

QString PasswordDialog::password() const {
    return passwordEdit->text();
}

void PasswordDialog::keyPressEvent(QKeyEvent* event) {
    // Handled before Form sees the key, so a plain Escape cancels whatever Form does with it; with
    // a modifier held it goes on to Form.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    Form::keyPressEvent(event);
}

std::optional<QString> askPassword(const db::ServerAddress& address, bool again,
                                   PasswordDialog::Keeping keeping) {
    PasswordDialog dialog(address, again, keeping, QApplication::activeWindow());
    const bool given = dialog.exec() == QDialog::Accepted;
    std::optional<QString> password;
    // An empty password confirmed with OK comes back as an empty string, which callers must tell
    // apart from the missing value that means Cancel.
    if (given)
        password = dialog.password();
    dialog.passwordEdit->clear();
    return password;
}

void installPasswordPrompt() {
    db::setPasswordPrompt([](const db::ServerAddress& address, bool again) {
        return askPassword(address, again, PasswordDialog::Keeping::ForSession);
    });
}

} // namespace kit
