// Refused archives leave nothing allocated behind: LeakSanitizer, built into this
// test program, looks for memory no longer reachable after each kind of refusal.
#include "backup/archives.h"
#include "backup/backup_maker.h"
#include "backup/unpacked_backup.h"
#include "backup_fixture.h"

#include <sanitizer/lsan_interface.h>

using namespace backup_testing;

TEST_F(BackupTest, RefusedArchivesLeakNothing) {
    const QString good = backup::makeBackup(folder, backups);
    const QByteArray goodBytes = readFile(good);
    dm->closeTables();
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {"not a zip file", "Plantenavn;Latin\nRose;Rosa\n"},
        {"an empty file", ""},
        {"cut in half", goodBytes.left(goodBytes.size() / 2)},
        {"its end cut off", goodBytes.chopped(30)},
    };
    // Whatever libarchive and the rest set up once, before the first look.
    backup::UnpackedBackup(good, folder);
    ASSERT_EQ(__lsan_do_recoverable_leak_check(), 0);
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        const QString archive = backups + "/Verdalo-2020-01-01-000000.zip";
        writeFile(archive, bytes);
        for (int i = 0; i < 3; ++i) {
            EXPECT_ANY_THROW(backup::UnpackedBackup(archive, folder));
            EXPECT_FALSE(backup::isOurArchive(archive));
        }
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    }
}
