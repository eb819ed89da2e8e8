// The template writer as a program: its help, its usage errors and a template
// written without any data folder or alias.
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    // -1 is kept for a tool that crashed, so it matches none of the exit codes 0, 1 and 2 that the
    // tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(qEnvironmentVariable("VERDALO_PROGRAM_DIR") + "/zudev-lngtemplate", arguments);
    // Waiting comes first, since the exit code and both outputs are complete only after the tool
    // has ended. The limit is two minutes.
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(TemplateProgram, WritesTheTemplateWithoutADataFolder) {
    const QString folder = testing_support::makeFolder("program");
    // The tool inherits this process's environment, so both see the same configuration folder. The
    // file must be missing beforehand for the last check to say anything about the tool.
    const QString aliases =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Verdalo/aliases.ini");
    ASSERT_FALSE(QFile::exists(aliases));

    const ToolRun run = runTool({"Sprog.lng"}, folder);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile written(QDir(folder).filePath("Sprog.lng"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("[HovedForm]\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nSpeedButton4.Caption=\"Afslut\"\r\n"));
    EXPECT_FALSE(QFile::exists(aliases)); // no alias was made or needed
}

TEST(TemplateProgram, HelpAndUsageErrors) {
    const QString folder = testing_support::makeFolder("usage");
    const ToolRun help = runTool({"--help"}, folder);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("make and check the shipped language files"))
        << help.out.toStdString();

    // Two failures are told apart: 2 for a missing argument, with the usage on the error output,
    // and 1 for an output file that cannot be written.
    const ToolRun none = runTool({}, folder);
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.contains("Usage: zudev-lngtemplate <output.lng>"));

    const ToolRun missing = runTool({"Missing/Sprog.lng"}, folder);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("does not exist")) << missing.err.toStdString();
    // Neither the missing folder nor a partial file may be left behind.
    EXPECT_TRUE(QDir(folder).isEmpty());
}
