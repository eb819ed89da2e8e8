/*
 * Checks how the alias file is read and changed: a text file with a section for each alias, whose
 * PATH line names the data folder. The tests write the file themselves and then look the alias up,
 * since they all share the one path that aliasFilePath() gives. A failed lookup throws an
 * EngineError; its code tells a damaged file from a missing alias, and kit::engineMessage turns it
 * into text in the chosen language.
 */
#include "db/alias.h"
#include "db/engine_error.h"
#include "kit/engine_messages.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Section names match in any case: the file says zudev, the change Zudev and the lookup ZUDEV. A
// change that added a second section would leave two PATH lines, which the count catches. Other
// settings in the section must survive.
TEST(AliasTest, ChangingAnAliasWritesTheSectionThatIsRead) {
    QDir().mkpath(QFileInfo(db::alias::aliasFilePath()).absolutePath());
    QFile file(db::alias::aliasFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[zudev]\nPATH=/old/Data\nOTHER=2\n");
    file.close();

    db::alias::setPath("Zudev", "/new/Data");
    EXPECT_EQ(db::alias::path("ZUDEV"), "/new/Data");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(written.count("PATH="), 1) << written.constData();
    EXPECT_TRUE(written.contains("OTHER=2"));
}

} // namespace

namespace {

// Truncate keeps the tail of a longer earlier content out of the file, and the QFile closes on
// return, so a lookup right after sees all of it. The function returns void because ASSERT_TRUE
// requires that.
void writeAliasFile(const QByteArray& content) {
    QDir().mkpath(QFileInfo(db::alias::aliasFilePath()).absolutePath());
    QFile file(db::alias::aliasFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// An alias file is read only when every line is one the settings reader
// understands; otherwise the error names the file and the first bad line.
TEST(AliasTest, AFileThatCannotBeReadIsRefusedNamingTheLine) {
    struct Case {
        const char* what;
        QByteArray content;
        QString folder; // empty: refused
        int line;
    };
    // The rows with a NUL give their length, 20 and 21 bytes, because a QByteArray made from a
    // plain literal would end at the NUL. Lines count from 1, and rows that can be read leave the
    // number at 0.
    const std::vector<Case> cases{
        {"plain", "[Zudev]\nPATH=/data\n", "/data", 0},
        {"byte order mark, CR LF, comments, other aliases",
         "\xEF\xBB\xBF; made by hand\r\n# "
         "old\r\n\r\n[Andet]\r\nPATH=/x\r\n[Zudev]\r\nPATH=/data\r\n",
         "/data", 0},
        {"no line end at the end", "[Zudev]\nPATH=/data", "/data", 0},
        {"garbage before the section", "ikke en indstilling\n[Zudev]\nPATH=/data\n", {}, 1},
        {"a NUL before the section", QByteArray("\0[Zudev]\nPATH=/data\n", 20), {}, 1},
        {"a NUL after the path", QByteArray("[Zudev]\nPATH=/data\n\0\n", 21), {}, 3},
        {"bytes that are not UTF-8", "[Zudev]\nPATH=/data/Haven \xF8st\n", {}, 2},
        {"a section without its bracket", "[Zudev\nPATH=/data\n", {}, 1},
        {"a setting without a name", "[Zudev]\n=/data\n", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAliasFile(c.content);
        if (!c.folder.isEmpty()) {
            EXPECT_EQ(db::alias::path("Zudev"), c.folder);
            continue;
        }
        // Caught by hand instead of with EXPECT_THROW, because the code and the text of the error
        // are examined as well.
        try {
            db::alias::path("Zudev");
            ADD_FAILURE() << "read";
        } catch (const db::EngineError& e) {
            EXPECT_EQ(e.errorCode(), db::CorruptFile);
            // Told in the interface language, naming the file and the line.
            const QString shown = kit::engineMessage(e, -1);
            EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(db::alias::aliasFilePath())));
            EXPECT_TRUE(shown.contains(QStringLiteral("linje %1 ").arg(c.line)))
                << shown.toStdString();
        }
    }
}

// The folder follows every change another program makes to the file, however soon
// after the last lookup, back to an earlier content as well.
TEST(AliasTest, TheFolderFollowsEveryChangeOfTheFile) {
    // The order of the versions matters. The broken fourth one must raise an error instead of
    // giving the folder remembered from the third, and the fifth must be read again after that
    // error.
    const struct {
        QByteArray content;
        QString folder; // empty: refused
    } versions[] = {
        {"[Zudev]\nPATH=/data/a\n", "/data/a"},   {"[Zudev]\nPATH=/data/bb\n", "/data/bb"},
        {"[Zudev]\nPATH=/data/bb\n", "/data/bb"}, {"[Zudev\nPATH=/data/bb\n", {}},
        {"[zudev]\nPATH=/data/a\n", "/data/a"},
    };
    for (const auto& v : versions) {
        writeAliasFile(v.content);
        for (const char* name : {"Zudev", "ZUDEV"}) {
            if (v.folder.isEmpty())
                EXPECT_THROW(db::alias::path(name), db::EngineError) << v.content.constData();
            else
                EXPECT_EQ(db::alias::path(name), v.folder) << v.content.constData();
        }
    }
}

// A file that reads well but lacks the section is NotFound, not CorruptFile. exists() answers
// false without throwing, while path() throws.
TEST(AliasTest, AFileWithoutTheAliasSaysSo) {
    writeAliasFile("[Andet]\nPATH=/x\n");
    EXPECT_FALSE(db::alias::exists("Zudev"));
    try {
        db::alias::path("Zudev");
        ADD_FAILURE() << "found";
    } catch (const db::EngineError& e) {
        EXPECT_EQ(e.errorCode(), db::NotFound);
        EXPECT_EQ(kit::engineMessage(e, -1),
                  QStringLiteral("Databasealiaset 'Zudev' findes ikke i aliasfilen %1.")
                      .arg(QDir::toNativeSeparators(db::alias::aliasFilePath())));
        EXPECT_EQ(kit::engineMessage(e, 3),
                  QStringLiteral("Der Datenbank-Alias 'Zudev' ist nicht in der Alias-Datei %1 "
                                 "enthalten.")
                      .arg(QDir::toNativeSeparators(db::alias::aliasFilePath())));
    }
}

} // namespace

namespace {

// The file can be read as it stands; only writing it anew would spoil it. setPath must therefore
// refuse before the old file is replaced.
TEST(AliasTest, AChangeThatWouldNotReadBackLeavesTheFileAsItWas) {
    // The settings writer would write the key "/" as a line without a name.
    const QByteArray content("/=\n[Zudev]\nPATH=/old/Data\n");
    writeAliasFile(content);
    try {
        db::alias::setPath("Zudev", "/new/Data");
        ADD_FAILURE() << "changed";
    } catch (const db::EngineError& e) {
        EXPECT_EQ(e.errorCode(), db::CorruptFile);
    }
    QFile file(db::alias::aliasFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares the raw bytes, since looking up the path alone would not show that another line had
    // been rewritten.
    EXPECT_EQ(file.readAll(), content);
    EXPECT_EQ(db::alias::path("Zudev"), "/old/Data");
}

} // namespace
