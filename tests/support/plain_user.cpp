/*
 * Runs a test body in the calling process unless that process is root; a root caller forks a child
 * that gives up root and runs it there. Failures recorded in the child never reach the parent's
 * memory, so the child's exit status carries them back for the parent to report.
 */
#include "plain_user.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

void runAsPlainUser(const QString& folder, const std::function<void(const QString&)>& body) {
    if (::geteuid() != 0) {
        body(folder);
        return;
    }
    QTemporaryDir place(QDir::tempPath() + QStringLiteral("/verdalo-plain-XXXXXX"));
    ASSERT_TRUE(place.isValid());
    const QByteArray path = QFile::encodeName(place.path());
    ASSERT_EQ(::chown(path.constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.constData(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because setgid would be refused once setuid has given up root.
        // Exit status 3 tells this apart from a failed body.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(3);
        qputenv("XDG_CONFIG_HOME", path + "/config");
        const QString data = place.path() + QStringLiteral("/data");
        QDir().mkpath(data);
        try {
            body(data);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception as an ordinary user: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "exception as an ordinary user";
        }
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run as an ordinary user failed (status " << status << ")";
}
