/*
 * Tests making, restoring, refusing and pruning backups against a real data folder. Most tests
 * make an archive, change the folder or the archive, and compare what comes out with what was
 * posted. Restoring takes two steps: constructing an UnpackedBackup checks the archive and throws
 * a Failure if it is refused, and swapInto then puts the files in place. The tables are closed
 * before files are swapped into the live folder, and a new data module is made to read the result.
 */
#include "backup/archives.h"
#include "backup/backup_maker.h"
#include "backup/contents.h"
#include "backup/failure.h"
#include "backup/unpacked_backup.h"
#include "backup_fixture.h"
#include "data/journal.h"

#include <QDateTime>
#include <sqlite3.h>

using namespace backup_testing;

namespace {

// The names a backup holds, in its order.
QStringList entryNames(const QString& archive) {
    QStringList names;
    for (const ZipEntry& e : readZip(archive))
        names << e.name;
    return names;
}

// A fresh folder that a backup is restored into, beside the test's data folder.
QString restoreInto(const QString& archive, const QString& target) {
    QDir().mkpath(target);
    // The constructor does the checking, so a refused archive throws here, before swapInto has
    // touched the target.
    backup::UnpackedBackup unpacked(archive, target);
    unpacked.swapInto(target);
    return target;
}

} // namespace

// A plant being edited and a new one not yet posted are left out; every posted row
// and every picture is in the backup, and the restored folder opens as it stood.
TEST_F(BackupTest, BackupWhileEditingRestoresEveryPostedRow) {
    db::Table& plants = *dm->PlanteTable;
    plants.first();
    plants.edit();
    plants.fieldByName("Plantenavn").setAsString("Ændret, ikke gemt");
    // Spaces, brackets and letters outside ASCII must survive the way through the archive's entry
    // names.
    writeFile(folder + "/Billeder/Blåbær (2).jpg", "b");
    writeFile(folder + "/Billeder/.skjult", "springes over");
    const QString archive = backup::makeBackup(folder, backups);
    EXPECT_TRUE(plants.isEditing()) << "the backup leaves the edit alone";

    // The manifest has to come first: the test of bad archives drops the first entry to get at the
    // files alone.
    EXPECT_EQ(entryNames(archive).front(), QString::fromLatin1(backup::kManifestName));
    const QString restored = restoreInto(archive, folder + "-gendannet");
    EXPECT_EQ(plantNames(restored), QStringList({"Rose", "Tulipan"}));
    for (const QString& table : backup::tableFileNames())
        EXPECT_TRUE(QFile::exists(restored + "/" + table)) << table.toStdString();
    EXPECT_EQ(readFile(restored + "/Billeder/Plante1.jpg"), QByteArray(3000, 'r'));
    EXPECT_EQ(readFile(restored + "/Billeder/Plante2.jpg"), QByteArray(5000, 't'));
    EXPECT_EQ(readFile(restored + "/Billeder/Blåbær (2).jpg"), "b");
    EXPECT_FALSE(QFile::exists(restored + "/Billeder/.skjult"))
        << "a backup carries no hidden files";
    const auto leftovers =
        QDir(restored).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot);
    // Hidden entries are counted too, so a working folder left by the restore would push the
    // number past 12. A new file or folder at the top of a backup changes this number as well.
    EXPECT_EQ(leftovers.size(), 12) << leftovers.join(", ").toStdString();

    // The data module opens the restored folder with the counter where it was.
    plants.cancel();
    // The edit is cancelled and the old tables closed before the alias moves, so the new data
    // module opens the restored folder and not the original.
    dm->closeTables();
    db::alias::setPath("Zudev", restored);
    dm = std::make_unique<TDM>();
    for (db::Table* table : dm->tablesInOpeningOrder())
        table->open();
    EXPECT_EQ(dm->PlanteTable->recordCount(), 2);
    // Rose and Tulipan took 1 and 2, so the next number is 3 if the counter came back with the
    // tables.
    EXPECT_EQ(postPlant("Lilje"), 3);
}

// The journal and tasks are in the backup and come back with a restore.
TEST_F(BackupTest, TheJournalComesBackWithItsBackup) {
    dm->openJournalTables();
    data::addJournalEntry(*dm->DagbogTable,
                          {.owner = {data::Owner::Plant, 1}, .date = QDate(2027, 5, 1)});
    // The backup is made between the two entries: the first must come back and the second must be
    // gone, which leaves one row below.
    const QString archive = backup::makeBackup(folder, backups);
    data::addJournalEntry(*dm->DagbogTable,
                          {.owner = {data::Owner::Plant, 2}, .date = QDate(2027, 5, 2)});
    // The files are about to be replaced, so the module must not hold them open.
    dm->closeTables();

    backup::UnpackedBackup unpacked(archive, folder);
    EXPECT_TRUE(unpacked.holdsJournal());
    unpacked.swapInto(folder);
    dm = std::make_unique<TDM>();
    dm->openJournalTables();
    ASSERT_EQ(dm->DagbogTable->recordCount(), 1);
    EXPECT_EQ(dm->DagbogTable->fieldByName("Regnr").asInteger(), 1);
}

// Restoring replaces the tables and the pictures, leaves other files of the data
// folder (the lock file) alone and takes the old files' journals away with them.
TEST_F(BackupTest, RestoreReplacesTablesAndPicturesOnly) {
    const QString archive = backup::makeBackup(folder, backups);
    postPlant("Lilje");
    writeFile(folder + "/Billeder/Plante3.jpg", "ny");
    writeFile(folder + "/Zudev.lock", "1234");
    dm->closeTables();
    // Written after the tables are closed, so that closing them cannot take it away. SQLite looks
    // for a journal under this name beside the table, so an old one must not end up next to the
    // restored file.
    writeFile(folder + "/Planter.db-wal", "gammel journal");

    restoreInto(archive, folder);
    EXPECT_EQ(plantNames(folder), QStringList({"Rose", "Tulipan"}));
    EXPECT_FALSE(QFile::exists(folder + "/Billeder/Plante3.jpg"));
    EXPECT_FALSE(QFile::exists(folder + "/Planter.db-wal"));
    EXPECT_EQ(readFile(folder + "/Zudev.lock"), "1234");
    // The pattern takes hidden folders with a dash in their name.
    EXPECT_TRUE(QDir(folder).entryList({".*-*"}, QDir::Hidden | QDir::Dirs).isEmpty())
        << "no folder of the restore is left behind";
}

// An archive that is damaged, cut short, someone else's or unsafe is refused
// before anything in the data folder changes.
TEST_F(BackupTest, BadArchivesAreRefusedAndChangeNothing) {
    const QString good = backup::makeBackup(folder, backups);
    const QByteArray goodBytes = readFile(good);
    const std::vector<ZipEntry> goodEntries = readZip(good);
    // Lists the files with their true sizes, so a case built on it fails for something other than
    // a wrong list.
    const auto manifestFor = [](const std::vector<ZipEntry>& files) {
        backup::Manifest m{QDateTime::currentDateTimeUtc(), {}};
        for (const ZipEntry& f : files)
            m.files.push_back({f.name, f.bytes.size()});
        return backup::manifestText(m);
    };
    // Our own entries with one changed by `change`, with a manifest that agrees.
    const auto tampered = [&](const std::function<void(std::vector<ZipEntry>&)>& change,
                              bool manifestAgrees = true) {
        // The first entry is the manifest; it is left out here and a new one is put in front
        // below.
        std::vector<ZipEntry> files(goodEntries.begin() + 1, goodEntries.end());
        // Taken before the change, so with manifestAgrees false the list still describes the
        // untouched files.
        const QByteArray before = manifestFor(files);
        change(files);
        std::vector<ZipEntry> all{
            {backup::kManifestName, manifestAgrees ? manifestFor(files) : before}};
        all.insert(all.end(), files.begin(), files.end());
        return all;
    };
    // The added entry is not in the manifest, which still lists the good files.
    const auto withExtra = [&](ZipEntry extra) {
        return tampered([extra](std::vector<ZipEntry>& f) { f.push_back(extra); }, false);
    };

    struct Case {
        const char* what;
        // Matched as a piece of the Danish message, so rewording a message can break a case.
        const char* reason; // part of the reason the user is told
        std::function<void(const QString&)> write;
    };
    const std::vector<Case> cases = {
        {"cut in half", "ufuldstændig",
         [&](const QString& p) { writeFile(p, goodBytes.left(goodBytes.size() / 2)); }},
        {"its last bytes cut off", "ufuldstændig",
         [&](const QString& p) { writeFile(p, goodBytes.chopped(30)); }},
        {"a byte changed inside a table", "beskadiget, ufuldstændig",
         [&](const QString& p) {
             QByteArray bytes = goodBytes;
             const qsizetype at = bytes.indexOf("Planter.db") + 400;
             // XOR with a value other than zero is sure to change the byte, while the length of
             // the archive stays the same.
             bytes[at] = char(bytes[at] ^ 0x55);
             writeFile(p, bytes);
         }},
        {"not a zip file", "ikke en zip-fil",
         [&](const QString& p) { writeFile(p, "Plantenavn;Latin\nRose;Rosa\n"); }},
        {"an empty file", "ikke en zip-fil", [&](const QString& p) { writeFile(p, ""); }},
        {"a zip of something else", "ikke en sikkerhedskopi",
         [&](const QString& p) {
             writeZip(p, {{"readme.txt", "hej"}, {"Planter.db", "x"}});
         }},
        {"a manifest of another format", "ikke en sikkerhedskopi",
         [&](const QString& p) {
             // The entry has the right name, so the refusal must come from the text inside it.
             writeZip(p, {{backup::kManifestName, "Verdalo sikkerhedskopi 9\n"}});
         }},
        {"an entry above the folder", "»../Planter.db«",
         [&](const QString& p) {
             writeZip(p, withExtra({"../Planter.db", "x"}));
         }},
        {"an absolute entry", "»/tmp/Planter.db«",
         [&](const QString& p) {
             writeZip(p, withExtra({"/tmp/Planter.db", "x"}));
         }},
        {"a picture in a sub-folder", "hører hjemme",
         [&](const QString& p) {
             // The name starts in the picture folder but resolves to Planter.db beside it: the two
             // steps up undo `a` and then `Billeder`.
             writeZip(p, withExtra({"Billeder/a/../../Planter.db", "x"}));
         }},
        {"a link", "»Billeder/Plante9.jpg«",
         [&](const QString& p) {
             // The third field makes writeZip store a symbolic link instead of a file.
             writeZip(p, withExtra({"Billeder/Plante9.jpg", {}, "/etc/passwd"}));
         }},
        {"a folder entry", "»Billeder/«",
         [&](const QString& p) {
             writeZip(p, withExtra({"Billeder/", {}, {}, true}));
         }},
        {"an unlisted file", "»Zudev.lock«",
         [&](const QString& p) {
             writeZip(p, withExtra({"Zudev.lock", "1"}));
         }},
        {"a listed file of another name", "»Billeder/.skjult«",
         [&](const QString& p) {
             // Here the manifest does list the file, so an agreeing list is not enough: the name
             // itself must be one a backup may hold.
             writeZip(p, tampered([](std::vector<ZipEntry>& f) {
                          f.push_back({"Billeder/.skjult", "x"});
                      }));
         }},
        {"a table missing", "Navne.db mangler",
         [&](const QString& p) {
             // The table is taken out before the new manifest is made, so list and entries agree
             // and the gap must be found by knowing which tables belong in a backup.
             writeZip(p, tampered([](std::vector<ZipEntry>& f) {
                          std::erase_if(f, [](const ZipEntry& e) { return e.name == "Navne.db"; });
                      }));
         }},
        {"a table that is no table", "Planter.db i den er beskadiget",
         [&](const QString& p) {
             // The size matches the list, but the bytes are no SQLite database.
             writeZip(p, tampered([](std::vector<ZipEntry>& f) {
                          for (ZipEntry& e : f)
                              if (e.name == "Planter.db")
                                  e.bytes = QByteArray(8192, 'x');
                      }));
         }},
        {"a table of the wrong kind", "Planter.db i den er beskadiget",
         [&](const QString& p) {
             // Familie.db is a sound database, so this case needs a look at what the table holds
             // and not just at whether it opens.
             const QByteArray families = readFile(folder + "/Familie.db");
             writeZip(p, tampered([families](std::vector<ZipEntry>& f) {
                          for (ZipEntry& e : f)
                              if (e.name == "Planter.db")
                                  e.bytes = families;
                      }));
         }},
        {"a table carrying a trigger",
         "Planter.db i den er ikke opbygget som Zudevs egen: den "
         "indeholder trigger \"slet\"",
         [&](const QString& p) {
             // The copy is changed in the backup folder, since the data folder must stay as it was
             // for the comparison after each case.
             const QString copy = backups + "/med-trigger.db";
             QFile::remove(copy);
             QFile::copy(folder + "/Planter.db", copy);
             sqlite3* other = nullptr;
             sqlite3_open(QFile::encodeName(copy).constData(), &other);
             // Leaving WAL mode keeps the change in the one file that is read back below. The
             // trigger would delete all other plants whenever one is inserted, though the file is
             // a valid database.
             sqlite3_exec(other,
                          "PRAGMA journal_mode=DELETE; CREATE TRIGGER slet AFTER INSERT ON Planter "
                          "BEGIN DELETE FROM Planter WHERE Regnr <> new.Regnr; END",
                          nullptr, nullptr, nullptr);
             sqlite3_close(other);
             const QByteArray withTrigger = readFile(copy);
             writeZip(p, tampered([withTrigger](std::vector<ZipEntry>& f) {
                          for (ZipEntry& e : f)
                              if (e.name == "Planter.db")
                                  e.bytes = withTrigger;
                      }));
         }},
        // A size past any disk: the list disagrees with the entry, which is what the
        // user is told (not that the disk is too small).
        {"a list of contents with a size beyond any disk", "»Billeder/Plante1.jpg« i den",
         [&](const QString& p) {
             std::vector<ZipEntry> files(goodEntries.begin() + 1, goodEntries.end());
             // Built by hand because manifestFor takes the sizes from the bytes. 1 << 62 is
             // 4611686018427387904, which still fits a signed 64-bit size.
             backup::Manifest m{QDateTime::currentDateTimeUtc(), {}};
             for (const ZipEntry& f : files)
                 m.files.push_back({f.name, f.name == "Billeder/Plante1.jpg" ? (qint64(1) << 62)
                                                                             : f.bytes.size()});
             std::vector<ZipEntry> all{{backup::kManifestName, backup::manifestText(m)}};
             all.insert(all.end(), files.begin(), files.end());
             writeZip(p, all);
         }},
        {"a listed picture that is not in it", "»Billeder/Plante7.jpg«",
         [&](const QString& p) {
             // The list gets one entry more than the archive, the reverse of an unlisted file.
             std::vector<ZipEntry> files(goodEntries.begin() + 1, goodEntries.end());
             std::vector<ZipEntry> listed = files;
             listed.push_back({"Billeder/Plante7.jpg", "x"});
             std::vector<ZipEntry> all{{backup::kManifestName, manifestFor(listed)}};
             all.insert(all.end(), files.begin(), files.end());
             writeZip(p, all);
         }},
        {"a size that differs from the list", "indholdsliste",
         [&](const QString& p) {
             // Four bytes are added to the last file while the manifest keeps its old size.
             writeZip(p,
                      tampered([](std::vector<ZipEntry>& f) { f.back().bytes += "mere"; }, false));
         }},
    };

    // Closed before the state is taken, so that no open table changes a file between the cases.
    // The cases that read tables from the folder run after this too.
    dm->closeTables();
    const auto before = folderState(folder);
    for (const Case& c : cases) {
        const QString archive = backups + "/Verdalo-2020-01-01-000000.zip";
        QFile::remove(archive);
        c.write(archive);
        try {
            // Constructing is enough to be refused; a case that gets past this line has been
            // accepted and fails.
            backup::UnpackedBackup unpacked(archive, folder);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const backup::Failure& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason)))
                << c.what << ": " << e.message().toStdString();
        } catch (const std::exception& e) {
            // Another kind of exception fails the case even though the archive was turned down,
            // because the user's reason comes with a Failure.
            ADD_FAILURE() << c.what << ": " << e.what();
        }
        // Hidden files count in the comparison, so unpacked leftovers in the data folder are
        // caught as well.
        EXPECT_EQ(folderState(folder), before) << c.what;
    }
    // The good one still passes, so the cases fail for their own reason.
    EXPECT_NO_THROW(backup::UnpackedBackup(good, folder));
}

// Only the newest of our own archives are kept; files that merely look like ours
// and everything else in the folder stay.
TEST_F(BackupTest, KeepsTheNewestOfItsOwnArchivesOnly) {
    const QDateTime start(QDate(2026, 3, 1), QTime(12, 0));
    QStringList made;
    // Twelve daily archives, 1 to 12 March, then one more in the same second as the last: thirteen
    // of our own.
    for (int day = 0; day < 12; ++day)
        made << backup::makeBackup(folder, backups, start.addDays(day));
    made << backup::makeBackup(folder, backups, start.addDays(11)); // same second
    writeFile(backups + "/Verdalo-2027-01-01-000000.zip", "ikke en sikkerhedskopi");
    writeFile(backups + "/egne noter.zip", "x");
    // A link with a fitting name must not count as ours, even though it points to a real archive.
    QFile::link(made.front(), backups + "/Verdalo-2027-02-02-000000.zip");

    // The name for 12 March at 12:00:00 is already taken, so the second archive gets `-2` instead
    // of replacing the first.
    EXPECT_EQ(QFileInfo(made.back()).fileName(), "Verdalo-2026-03-12-120000-2.zip");
    // The names dated 2027 are later but do not count, so the answer stays 12 March.
    EXPECT_EQ(backup::newestBackupTime(backups), start.addDays(11));
    // Thirteen less ten leaves three to remove: 3, 2 and 1 March, returned with the newest first.
    const QStringList removed = backup::keepNewest(backups, 10);
    EXPECT_EQ(removed, QStringList({made[2], made[1], made[0]}));
    EXPECT_EQ(backup::ourArchives(backups).size(), 10);
    for (const char* other : {"Verdalo-2027-01-01-000000.zip", "egne noter.zip"})
        EXPECT_TRUE(QFile::exists(backups + "/" + other)) << other;
    // The link points to made[0], which has just been removed. QFile::exists would follow it and
    // say no, so the link itself is asked about.
    EXPECT_TRUE(QFileInfo(backups + "/Verdalo-2027-02-02-000000.zip").isSymLink());
}

// A backup that cannot be written leaves no archive and says why.
TEST_F(BackupTest, AFailedBackupLeavesNothingBehind) {
    // A plain file holds the path, so no folder can be made or used there.
    writeFile(backups, "a file where the folder should be");
    EXPECT_THROW(backup::makeBackup(folder, backups), backup::Failure);
    EXPECT_THROW(backup::makeBackup(folder + "-findes-ikke", backups + "2"), backup::Failure);
    // The backup folder may have been made, but it must be empty; hidden files are looked for too,
    // so a half-written archive under a hidden name would show.
    EXPECT_FALSE(
        QFileInfo::exists(backups + "2") &&
        !QDir(backups + "2").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
