#pragma once

#include "db/server_address.h"
#include "folder_tool_window.h"

#include <optional>

class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tools {

// Trelvik.exe, the setup program's first tool: makes the database alias "Zudev"
// that the program finds its tables through. The user chooses where the data lie:
// a data folder on this computer (the alias's present folder, or the default one,
// is offered; the folder gets the tables it lacks with their starting contents,
// and tables that exist are never opened for writing or replaced), or a database on
// a PostgreSQL server (host, port, database, user, and for a server elsewhere the
// root certificate that vouches for it), which "Test forbindelsen" tries. A
// password asked for by the test is used for that one try and never kept; the alias
// file never holds one.
class TrelvikWindow : public FolderToolWindow {
    Q_OBJECT
public:
    TrelvikWindow();

    QRadioButton* folderChoice;
    QRadioButton* serverChoice;
    QWidget* serverPage;
    QLineEdit* hostEdit;
    QSpinBox* portEdit;
    QLineEdit* databaseEdit;
    QLineEdit* userEdit;
    QLineEdit* certificateEdit;
    QPushButton* certificateBrowseButton;
    QPushButton* testButton;

    // Points the alias at the server of the fields; a server that cannot be named
    // so is refused with a message. Returns whether the alias was written.
    bool applyServer();
    // Tries the server of the fields and tells what it found in the result line.
    // Returns whether the server answered and the database is there.
    bool testConnection();

protected:
    QString apply(const QString& folder) override;
    void applyClicked() override;

private:
    // The server of the fields, or nothing after a message saying what is wrong.
    std::optional<db::ServerAddress> typedServer();
    void showChoice();
    void hostChanged();
    void browseCertificate();
};

} // namespace tools
