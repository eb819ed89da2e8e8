#pragma once

#include "db/alias.h"
#include "db/server_address.h"
#include "kit/testing/scripted_dialogs.h"
#include "private_server.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// The one private server of this test program, started before the first test and
// stopped after the last, with its roles and databases:
//   anna (password "rose-7") owns "have", whose schema verdalo holds a table, "tom"
//   (no schema) and "skema" (the schema, empty);
//   reader (password "read-1") and trusted (no password over TCP) may only read
//   the garden in "have"; nobody but the superuser may connect to "lukket".
PrivateServer& privateServer();

inline const QString kAnnasPassword = QStringLiteral("rose-7");
inline const QString kReadersPassword = QStringLiteral("read-1");

// An address on the private server (or, with `port`, anywhere on this machine).
db::ServerAddress serverAt(const QString& user, const QString& database,
                           const QString& host = QStringLiteral("127.0.0.1"), int port = 0);

// Answers the password windows that open while it lives, in order: a password is
// typed and OK pressed, nothing presses Cancel. Records what each window said.
class PasswordWindowAnswers : public QObject {
public:
    explicit PasswordWindowAnswers(std::vector<std::optional<QString>> answers);
    QStringList messages; // the message of each window answered
    int unanswered = 0;   // windows that opened after the answers ran out (cancelled)

private:
    void look();
    std::vector<std::optional<QString>> answers_;
    QTimer timer_;
};

// A fresh home for each test: no alias file, no data folder, no kept passwords;
// message boxes scripted.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    kit::testing::ScriptedDialogsScope dialogs;
};
