#include "db/alias.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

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
