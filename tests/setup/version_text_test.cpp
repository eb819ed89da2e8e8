/*
 * Checks the version text twice: built from made-up system data for each kind of platform number,
 * and as the caption the shown setup window carries for the real system.
 */
#include "kit/panel.h"
#include "os/os_version.h"
#include "setup/windows_version.h"
#include "setup_fixture.h"

TEST(WindowsVersionText, FollowsThePlatformIdentifier) {
    // Number 0 gives a fixed name and drops both strings, 1 and 2 insert them as they are, even
    // when empty, and the numbers outside that range, 3 and -1, leave just " (version )".
    const struct {
        int platformId;
        const char* product;
        const char* version;
        const char* text;
    } cases[] = {
        {0, "Debian GNU/Linux 12 (bookworm)", "12", "Windows 3.1 (version )"},
        {1, "Windows 98", "4.10.2222", "Windows 98 (version 4.10.2222)"},
        {2, "Debian GNU/Linux 12 (bookworm)", "12", "Debian GNU/Linux 12 (bookworm) (version 12)"},
        {2, "Debian GNU/Linux 12 (bookworm)", "", "Debian GNU/Linux 12 (bookworm) (version )"},
        {2, "", "", " (version )"},
        {3, "Debian GNU/Linux 12 (bookworm)", "12", " (version )"},
        {-1, "Debian GNU/Linux 12 (bookworm)", "12", " (version )"},
    };
    for (const auto& c : cases) {
        const os::OsVersionInformation system{c.platformId, QString::fromUtf8(c.product),
                                              QString::fromUtf8(c.version)};
        EXPECT_EQ(windowsVersionText(system), QString::fromUtf8(c.text))
            << c.platformId << " " << c.product << " " << c.version;
    }
}

TEST_F(SetupWindow, TheStripShowsThisSystemsVersionWhenShown) {
    // The expected text comes from the same function, so this proves the caption's wiring; the
    // wording is proved by the table above.
    const QString expected = windowsVersionText(os::osVersionInformation());
    EXPECT_EQ(form->Panel1->caption(), expected);
    EXPECT_TRUE(expected.endsWith(QStringLiteral(")")));
    EXPECT_TRUE(expected.contains(QStringLiteral(" (version ")));
}
