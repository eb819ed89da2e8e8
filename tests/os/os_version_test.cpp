/*
 * Checks how values are read from text in the os-release format and how the version information is
 * put together from a list of candidate files. The first test passes the content directly to the
 * parser, while the second writes small files and passes their paths, so that the choice of file
 * is covered too.
 */
#include "os/os_version.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a QString.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

} // namespace

TEST(OsRelease, ValuesAreReadAsTheFileFormatWritesThem) {
    // After the C++ escapes are resolved, the BUILD_ID line holds "say \"hi\" \$HOME"; the reader
    // must drop the outer quotes and the backslashes, and leave $HOME unexpanded.
    const QByteArray content = "# written by the distribution\n"
                               "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                               "NAME='Debian GNU/Linux'\n"
                               "VERSION_ID=12\n"
                               "ID=debian\n"
                               "BUILD_ID=\"say \\\"hi\\\" \\$HOME\"\n"
                               "  VARIANT = \"spaced\"  \n"
                               "EMPTY=\n"
                               "ID=debian-again\n";
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"PRETTY_NAME", "Debian GNU/Linux 12 (bookworm)"},
        {"NAME", "Debian GNU/Linux"},
        {"VERSION_ID", "12"},
        {"BUILD_ID", "say \"hi\" $HOME"},
        {"VARIANT", "spaced"},
        {"EMPTY", ""},
        {"ID", "debian-again"}, // a later line wins
        {"VERSION", ""},        // absent
        {"# written by the distribution", ""},
    };
    // A null and an empty QString compare equal, so EMPTY, which is present without a value, and
    // VERSION, which is absent, meet the same expectation.
    for (const auto& c : cases)
        EXPECT_EQ(os::osReleaseValue(content, QString::fromUtf8(c.key)), QString::fromUtf8(c.value))
            << c.key;
}

// The first readable file counts; missing files and values give empty parts, and
// the platform stays the one the Linux layer reports.
TEST(OsRelease, MissingFilesAndValuesGiveEmptyParts) {
    const QString folder = testing_support::makeFolder(QStringLiteral("os-release"));
    const QString missing = QDir(folder).filePath(QStringLiteral("missing"));
    const QString full =
        writeFile(QDir(folder).filePath(QStringLiteral("full")),
                  "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n");
    const QString noVersion =
        writeFile(QDir(folder).filePath(QStringLiteral("no-version")), "PRETTY_NAME=Arch\n");

    // The missing path is passed over and both values come from the second file.
    os::OsVersionInformation info = os::osVersionInformationFrom({missing, full});
    EXPECT_EQ(info.platformId, 2);
    EXPECT_EQ(info.productName, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(info.version, QStringLiteral("12"));

    // Files are not merged: the first one can be read but has no VERSION_ID, so the version stays
    // empty although the second file would supply 12.
    info = os::osVersionInformationFrom({noVersion, full});
    EXPECT_EQ(info.productName, QStringLiteral("Arch"));
    EXPECT_EQ(info.version, QString());

    // With no readable file at all, the texts are empty but the platform id is still set.
    info = os::osVersionInformationFrom({missing});
    EXPECT_EQ(info.platformId, 2);
    EXPECT_EQ(info.productName, QString());
    EXPECT_EQ(info.version, QString());
}
