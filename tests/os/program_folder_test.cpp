/*
 * Checks that os::programFolder() ends in exactly one slash, so that the running program's file
 * name can be appended directly and still lead to that same file.
 */
#include "os/program_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(ProgramFolder, IsTheRunningProgramsFolderWithOneTrailingSeparator) {
    const QString folder = os::programFolder();
    EXPECT_TRUE(folder.endsWith(u'/'));
    EXPECT_FALSE(folder.endsWith(QStringLiteral("//")));
    EXPECT_EQ(QFileInfo(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                  .canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}
