/*
 * Points the alias either at a data folder on this computer or at a PostgreSQL server. The radio
 * buttons hold the choice: showChoice() shows the fields that belong to it, and applyClicked()
 * reads it to run applyFolder() or applyServer(). The folder's way ends in apply(), which makes
 * the folder before it sets the alias. The server's way goes through typedServer(), which
 * testConnection() uses too, so a test and a save accept the same input. The constructor fills the
 * fields from the present alias where it can be read.
 */
#include "trelvik_window.h"

#include "data/data_folder.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "db/postgres/connection_check.h"
#include "kit/busy_cursor.h"
#include "kit/dialogs.h"
#include "kit/engine_messages.h"
#include "kit/handlers.h"
#include "kit/password_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <pwd.h>
#include <unistd.h>

namespace tools {
namespace {

const QString kAlias = QStringLiteral("Zudev");
constexpr int kDefaultPort = 5432;

// The user database is asked by user id first, and USER serves only when it has no entry. The
// result can be empty if neither knows a name; it is only a suggestion in the user field.
QString loginName() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QLabel* captionFor(const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    // The buddy makes the caption's Alt key move the focus to its control; the label gets its
    // parent when the grid takes it.
    label->setBuddy(control);
    return label;
}

} // namespace

TrelvikWindow::TrelvikWindow()
    : FolderToolWindow(
          QStringLiteral("Trelvik - databasealias"),
          QStringLiteral("Zudev finder sine tabeller gennem databasealiaset \"Zudev\". Vælg, "
                         "hvor dine data skal ligge: i en mappe på denne computer (de tabeller, "
                         "der mangler i mappen, bliver oprettet, og tabeller, der findes, røres "
                         "ikke) eller i en database på en PostgreSQL-server, som flere "
                         "computere kan bruge på én gang."),
          QStringLiteral("&Datamappe:"), QStringLiteral("&Opret alias"))
    , folderChoice(new QRadioButton(QStringLiteral("en &mappe på denne computer")))
    , serverChoice(new QRadioButton(QStringLiteral("en &PostgreSQL-server")))
    , serverPage(new QWidget)
    , hostEdit(new QLineEdit)
    , portEdit(new QSpinBox)
    , databaseEdit(new QLineEdit)
    , userEdit(new QLineEdit)
    , certificateEdit(new QLineEdit)
    , certificateBrowseButton(new QPushButton(QStringLiteral("G&ennemse...")))
    , testButton(new QPushButton(QStringLiteral("&Test forbindelsen"))) {
    auto* choices = new QButtonGroup(this);
    choices->addButton(folderChoice);
    choices->addButton(serverChoice);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(new QLabel(QStringLiteral("Dataene skal ligge i:")));
    choiceRow->addWidget(folderChoice);
    choiceRow->addWidget(serverChoice);
    choiceRow->addStretch(1);

    hostEdit->setPlaceholderText(QStringLiteral("tom: denne computer"));
    // The range keeps out 0, which a stored address uses for "no port given"; the constructor
    // turns that into the default below.
    portEdit->setRange(1, 65535);
    portEdit->setValue(kDefaultPort);
    portEdit->setGroupSeparatorShown(false);
    certificateEdit->setPlaceholderText(QStringLiteral("tom: systemets certifikatmyndigheder"));
    certificateBrowseButton->setAutoDefault(false);
    testButton->setAutoDefault(false);
    auto* note = new QLabel(QStringLiteral(
        "Adgangskoden gemmes aldrig i aliaset: læg den i PostgreSQL's adgangskodefil "
        "~/.pgpass, ellers spørger Zudev efter den ved start. Hjælpen fortæller, hvordan "
        "databasen og brugeren oprettes på serveren."));
    note->setWordWrap(true);

    // All the server's fields sit on one widget, so showChoice() can show or hide them with a
    // single call.
    auto* grid = new QGridLayout(serverPage);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(captionFor(QStringLiteral("&Server:"), hostEdit), 0, 0);
    grid->addWidget(hostEdit, 0, 1, 1, 2);
    grid->addWidget(captionFor(QStringLiteral("Po&rt:"), portEdit), 1, 0);
    grid->addWidget(portEdit, 1, 1, Qt::AlignLeft);
    grid->addWidget(captionFor(QStringLiteral("Data&base:"), databaseEdit), 2, 0);
    grid->addWidget(databaseEdit, 2, 1, 1, 2);
    grid->addWidget(captionFor(QStringLiteral("Br&uger:"), userEdit), 3, 0);
    grid->addWidget(userEdit, 3, 1, 1, 2);
    grid->addWidget(captionFor(QStringLiteral("Rodcerti&fikat:"), certificateEdit), 4, 0);
    grid->addWidget(certificateEdit, 4, 1);
    grid->addWidget(certificateBrowseButton, 4, 2);
    grid->addWidget(note, 5, 0, 1, 3);
    grid->addWidget(testButton, 6, 0, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    // Below the introduction: the choice, then the folder's row or the server's page.
    auto* layout = static_cast<QBoxLayout*>(this->layout());
    layout->insertLayout(1, choiceRow);
    // The index is looked up after the choice row went in: introduction 0, choice 1, spacing 2,
    // folder row 3, result 4. The page takes 4 and the result line moves to 5.
    layout->insertWidget(layout->indexOf(resultLabel), serverPage);

    // The two buttons exclude each other, so a change from one to the other always toggles
    // folderChoice and one connection is enough.
    connect(folderChoice, &QRadioButton::toggled, this, [this] { showChoice(); });
    connect(hostEdit, &QLineEdit::textChanged, this, [this] { hostChanged(); });
    connect(certificateBrowseButton, &QPushButton::clicked, this, [this] { browseCertificate(); });
    connect(testButton, &QPushButton::clicked, this, [this] { testConnection(); });

    // These defaults stand when there is no alias yet; an alias that exists overwrites those that
    // belong to its kind.
    QString folder = data::defaultDataFolder();
    userEdit->setText(loginName());
    databaseEdit->setText(QStringLiteral("verdalo"));
    bool onServer = false;
    try {
        if (db::alias::exists(kAlias)) {
            onServer = db::alias::kind(kAlias) == db::alias::Kind::Server;
            if (onServer) {
                const db::ServerAddress server = db::alias::server(kAlias);
                hostEdit->setText(server.host());
                // Port 0 must be replaced before it reaches the spin box, whose range would
                // silently turn it into 1.
                portEdit->setValue(server.port() == 0 ? kDefaultPort : server.port());
                databaseEdit->setText(server.database());
                userEdit->setText(server.user());
                certificateEdit->setText(server.parameter(QStringLiteral("sslrootcert")));
            } else {
                folder = db::alias::path(kAlias);
            }
        }
    } catch (const db::EngineError& unreadable) {
        // Unlike a refusal, this leaves the window usable: the error is shown, the fields keep
        // what they had, and the user can still set the alias anew.
        showResult(kit::engineMessage(unreadable, -1));
    }
    folderEdit->setText(folder);
    (onServer ? serverChoice : folderChoice)->setChecked(true);
    // Both handlers are called by hand because the signals may not have fired: checking
    // serverChoice does not toggle a folderChoice that was never checked, and an empty host sets
    // off no textChanged.
    showChoice();
    hostChanged();
}

void TrelvikWindow::showChoice() {
    const bool server = serverChoice->isChecked();
    // The folder's row is a layout, not a widget, so its three widgets are hidden one by one.
    for (QWidget* widget : {static_cast<QWidget*>(folderLabel), static_cast<QWidget*>(folderEdit),
                            static_cast<QWidget*>(browseButton)})
        widget->setVisible(!server);
    serverPage->setVisible(server);
    // The two choices need different heights; this fits the window to the one now shown.
    adjustSize();
}

void TrelvikWindow::hostChanged() {
    // A server on this machine needs no certificate: the connection does not leave it.
    const bool elsewhere =
        !db::ServerAddress::fromParts(hostEdit->text(), kDefaultPort, {}, {}).isLocal();
    // A path already typed stays in the disabled field, and typedServer() leaves it out while the
    // host is local.
    certificateEdit->setEnabled(elsewhere);
    certificateBrowseButton->setEnabled(elsewhere);
}

void TrelvikWindow::browseCertificate() {
    // The start may be the certificate file itself, in which case the dialog opens in its folder
    // with the file selected.
    QString start = certificateEdit->text().trimmed();
    if (start.isEmpty() || !QFileInfo(start).exists())
        start = QDir::homePath();
    // Qt's own dialog, so its texts follow the program's language.
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Rodcertifikat"), start,
        QStringLiteral("Certifikater (*.crt *.pem *.cer);;Alle filer (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty())
        certificateEdit->setText(QDir::cleanPath(chosen));
}

// Returns the address only when every check passes. Otherwise the user has been warned, the focus
// is on the field to correct, and the caller just stops.
std::optional<db::ServerAddress> TrelvikWindow::typedServer() {
    const auto refuse = [](const QString& why, QWidget* where) {
        kit::Dialogs::warning(why);
        where->setFocus();
        return std::nullopt;
    };
    const QString host = hostEdit->text().trimmed();
    const QString database = databaseEdit->text().trimmed();
    const QString user = userEdit->text().trimmed();
    if (database.isEmpty())
        return refuse(QStringLiteral("Skriv navnet på databasen på serveren."), databaseEdit);
    QString certificate;
    // Only the host matters for this question, so the other parts are left empty.
    const bool elsewhere = !db::ServerAddress::fromParts(host, kDefaultPort, {}, {}).isLocal();
    if (elsewhere && !certificateEdit->text().trimmed().isEmpty()) {
        // The folder rule serves for a file as well: "~/root.crt" is expanded, while "root.crt" is
        // refused, as a relative path would depend on where a program is started.
        const std::optional<QString> file = fullFolderPath(certificateEdit->text());
        if (!file || !QFileInfo(*file).isFile())
            return refuse(QStringLiteral("Rodcertifikatet \"%1\" findes ikke. Skriv hele stien "
                                         "til filen, eller lad feltet være tomt.")
                              .arg(certificateEdit->text().trimmed()),
                          certificateEdit);
        certificate = *file;
    }
    const db::ServerAddress address =
        db::ServerAddress::fromParts(host, portEdit->value(), database, user, certificate);
    // What cannot be read back from the alias file as the same server is refused here.
    bool readsBack = false;
    // An exception from parse() means the same as a different address: readsBack stays false and
    // the refusal below follows.
    try {
        readsBack = db::ServerAddress::parse(address.uri()) == address;
    } catch (const db::EngineError&) {
    }
    const auto usable = [](const QString& text) {
        return !text.contains(QRegularExpression(QStringLiteral("[\\s,?&=@\\\\]")));
    };
    if (!readsBack || !usable(host))
        return refuse(QStringLiteral("\"%1\" kan ikke bruges som server: skriv et værtsnavn "
                                     "eller en IP-adresse, eller lad feltet være tomt for "
                                     "denne computer.")
                          .arg(host),
                      hostEdit);
    // If both are unusable the focus goes to the database first; the user field gets it only when
    // the database is in order.
    if (!usable(database) || !usable(user))
        return refuse(QStringLiteral("Databasen og brugeren skrives uden mellemrum og uden "
                                     "tegnene , ? & = @ og \\."),
                      usable(database) ? static_cast<QWidget*>(userEdit) : databaseEdit);
    return address;
}

void TrelvikWindow::applyClicked() {
    if (serverChoice->isChecked())
        applyServer();
    else
        applyFolder();
}

bool TrelvikWindow::applyServer() {
    const std::optional<db::ServerAddress> address = typedServer();
    if (!address)
        return false;
    // Saving does not depend on a test: the connection check is called from testConnection()
    // alone. If setServer() fails, the result line is left as it was.
    if (!kit::runHandler([&] { db::alias::setServer(kAlias, *address); }))
        return false;
    showResult(QStringLiteral("Aliaset \"Zudev\" peger nu på PostgreSQL-serveren %1. Ingen "
                              "adgangskode er gemt: Zudev finder den i ~/.pgpass eller spørger "
                              "efter den ved start.")
                   .arg(address->displayText()));
    closeButton->setFocus();
    return true;
}

// Tries the address as typed, not the one stored in the alias, and leaves the alias alone. Returns
// true only when the server answered and let the user in.
bool TrelvikWindow::testConnection() {
    const std::optional<db::ServerAddress> address = typedServer();
    if (!address)
        return false;
    // A password asked for here is used for this test only.
    std::optional<QString> password;
    // The first round tries without a password. If the server wants one, the user is asked and the
    // next round uses it, and so on until the connection works, another error comes, or the user
    // gives up.
    for (;;) {
        db::postgres::ConnectionCheck check;
        {
            // The inner block ends the busy cursor before a password dialog can open.
            const kit::BusyCursor busy;
            check = db::postgres::checkConnection(*address, password);
        }
        if (check.ok()) {
            QString found;
            switch (check.garden) {
            case db::postgres::GardenState::Garden:
                found = check.mayWrite ? QStringLiteral("Databasen rummer en have.")
                                       : QStringLiteral("Databasen rummer en have, men brugeren "
                                                        "må kun læse den: Zudev åbner den "
                                                        "skrivebeskyttet.");
                break;
            // A missing schema and an empty one come to the same for the user: there is no garden
            // yet, and what counts is whether tables may be made.
            case db::postgres::GardenState::NoSchema:
            case db::postgres::GardenState::EmptySchema:
                found = check.mayWrite ? QStringLiteral("Databasen rummer endnu ingen have.")
                                       : QStringLiteral("Databasen rummer endnu ingen have, og "
                                                        "brugeren må ikke oprette tabeller i "
                                                        "den.");
                break;
            // Nothing is said about the contents, so the message ends after telling that the
            // server answers.
            case db::postgres::GardenState::Unknown:
                break;
            }
            showResult(QStringLiteral("Forbindelsen virker: %1 svarer. %2")
                           .arg(address->displayText(), found));
            return true;
        }
        // Tested before the error is shown, because a wanted password leads to a question and not
        // to a failure. The line below relies on each other failed check carrying an error.
        if (!check.passwordNeeded) {
            showResult(QStringLiteral("Forbindelsen virker ikke. %1")
                           .arg(kit::engineMessage(*check.error, -1)));
            return false;
        }
        // The second argument is false the first time and true once a password has been tried, so
        // the dialog can tell a first question from a repeated one.
        password =
            kit::askPassword(*address, password.has_value(), kit::PasswordDialog::Keeping::NotKept);
        // No value means that the dialog was given up; the loop must end here, or it would ask
        // again without end.
        if (!password) {
            showResult(QStringLiteral("Forbindelsen er ikke prøvet: serveren beder om en "
                                      "adgangskode, og ingen blev skrevet."));
            return false;
        }
    }
}

// Called by applyFolder() inside runHandler(): an exception from either step reaches the user
// there, and one from the first step keeps the second from running.
QString TrelvikWindow::apply(const QString& folder) {
    // The folder first: the alias never points at a folder that could not be made.
    const QStringList made = data::makeDataFolder(folder);
    db::alias::setPath(kAlias, folder);
    const QString done = QStringLiteral("Aliaset \"Zudev\" peger nu på %1.").arg(folder);
    // The list names what was made in this run, so applying the same complete folder again gives
    // an empty one. The line break in the text works because the result label shows plain text.
    if (made.isEmpty())
        return done + QStringLiteral("\nAlle tabeller fandtes allerede og er ikke ændret.");
    return done + QStringLiteral("\nOprettet: %1.").arg(made.join(QStringLiteral(", ")));
}

} // namespace tools
