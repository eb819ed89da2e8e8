#include "kit/panel.h"
#include "os/os_version.h"
#include "setup/windows_version.h"
#include "setup_fixture.h"

TEST(WindowsVersionText, FollowsThePlatformIdentifier) {
    const struct {
        int platformId;
        const char* product;
        const char* version;
        const char* text;
    } cases[] = {
        {0, "Debian GNU/Linux 12 (bookworm)", "12", "Windows 3.1 (version )"},
        {1, "Windows 98", "4.10.2222", "Windows 98 (version 4.10.2222)"},
        // A name that already holds its version shows it once.
        {2, "Debian GNU/Linux 12 (bookworm)", "12", "Debian GNU/Linux 12 (bookworm)"},
        {2, "Ubuntu 22.04.3 LTS", "22.04", "Ubuntu 22.04.3 LTS"},
        {2, "Fedora Linux 39", "39", "Fedora Linux 39"},
        {1, "Windows 98 4.10", "4.10", "Windows 98 4.10"},
        // Only as a number of its own: not part of another number or word.
        {2, "Debian GNU/Linux 12 (bookworm)", "1", "Debian GNU/Linux 12 (bookworm) (version 1)"},
        {2, "Debian GNU/Linux 12 (bookworm)", "2", "Debian GNU/Linux 12 (bookworm) (version 2)"},
        {2, "Linux Mint 21.2", "1.2", "Linux Mint 21.2 (version 1.2)"},
        {2, "Tumbleweed20240101", "20240101", "Tumbleweed20240101 (version 20240101)"},
        {2, "Arch Linux", "rolling", "Arch Linux (version rolling)"},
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

// This system's name and version, the version once.
TEST_F(SetupWindow, TheStripShowsThisSystemsVersionWhenShown) {
    const os::OsVersionInformation system = os::osVersionInformation();
    const QString strip = form->Panel1->caption();
    EXPECT_EQ(strip, windowsVersionText(system));
    EXPECT_TRUE(strip.startsWith(system.productName)) << strip.toStdString();
}
