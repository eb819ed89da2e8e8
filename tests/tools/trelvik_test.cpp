#include "data/data_folder.h"
#include "tool_fixture.h"
#include "tools/trelvik_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList kTables = {"Config.DB",     "Dagbog.db", "Familie.db", "Haveregnr.db",
                             "Materialer.db", "Navne.db",  "Opgaver.db", "Planter.db",
                             "Plantetype.db", "Regnr.db",  "Zudev.DB"};

QStringList tablesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

// A new user: the default data folder is offered; "Opret alias" makes it with the
// eleven tables and points the alias at it.
TEST_F(ToolTest, TrelvikMakesTheAliasAndTheDataFolder) {
    tools::TrelvikWindow window;
    EXPECT_EQ(window.folderEdit->text(), data::defaultDataFolder());
    QTest::mouseClick(window.applyButton, Qt::LeftButton);

    EXPECT_EQ(db::alias::path(QStringLiteral("Zudev")), data::defaultDataFolder());
    EXPECT_EQ(tablesIn(data::defaultDataFolder()), kTables);
    EXPECT_TRUE(window.resultLabel->text().contains(data::defaultDataFolder()));
    EXPECT_TRUE(dialogs->messages.empty());
}

// A folder typed by the user ("~/" for the home folder) that already holds some
// tables: only the missing ones are made, the others keep every byte; the alias
// moves there. Its folder is then offered the next time.
TEST_F(ToolTest, TrelvikNeverChangesTablesThatExist) {
    const QString folder = QDir::home().filePath(QStringLiteral("Have data"));
    data::makeDataFolder(folder);
    QFile::remove(QDir(folder).filePath(QStringLiteral("Navne.db")));
    const auto before = folderDigest(folder);

    tools::TrelvikWindow window;
    window.folderEdit->setText(QStringLiteral("  ~/Have data/  "));
    ASSERT_TRUE(window.applyFolder());
    EXPECT_EQ(db::alias::path(QStringLiteral("Zudev")), folder);
    const auto after = folderDigest(folder);
    for (auto table = before.begin(); table != before.end(); ++table)
        EXPECT_EQ(after.value(table.key()), table.value()) << table.key().toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("Navne.db")));
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("Navne.db")));

    tools::TrelvikWindow again;
    EXPECT_EQ(again.folderEdit->text(), folder);
}

// What cannot be done changes nothing: a relative folder is refused with a message;
// an alias file that cannot be read is shown at the start and never rewritten.
TEST_F(ToolTest, TrelvikRefusesWhatItCannotDoAndChangesNothing) {
    {
        tools::TrelvikWindow window;
        window.folderEdit->setText(QStringLiteral("Data"));
        EXPECT_FALSE(window.applyFolder());
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning).size(), 1);
        EXPECT_FALSE(QFile::exists(db::alias::aliasFilePath()));
    }
    dialogs->clear();
    QDir().mkpath(QFileInfo(db::alias::aliasFilePath()).path());
    const QByteArray damaged = "[Zudev]\nPATH=/somewhere\n\x01\x02 not a setting\n";
    {
        QFile file(db::alias::aliasFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    tools::TrelvikWindow window;
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("aliases.ini")));
    EXPECT_EQ(window.folderEdit->text(), data::defaultDataFolder());
    EXPECT_FALSE(window.applyFolder());
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Error).size(), 1);
    EXPECT_EQ(contentsOf(db::alias::aliasFilePath()), damaged);
}
