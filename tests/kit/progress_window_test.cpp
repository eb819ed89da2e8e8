#include "kit/language.h"
#include "kit/progress_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Quick work shows nothing; longer work shows the window over disabled windows,
// which are enabled again when it ends.
TEST(ProgressWindowTest, ShowsOnlyForLongWorkAndDisablesTheOtherWindowsMeanwhile) {
    QWidget main;
    main.show();
    {
        kit::ProgressWindow quick(QStringLiteral("Arbejder"), 10s);
        EXPECT_TRUE(quick.proceed(true));
        EXPECT_FALSE(quick.isVisible());
        EXPECT_TRUE(main.isEnabled());
    }
    {
        kit::ProgressWindow slow(QStringLiteral("Arbejder"), 20ms);
        QThread::msleep(30);
        EXPECT_TRUE(slow.proceed(true));
        EXPECT_TRUE(slow.isVisible());
        EXPECT_FALSE(main.isEnabled());
    }
    EXPECT_TRUE(main.isEnabled());
}

// Escape, the close box, Return and the cancel button ask the work to stop, unless
// the work may not be stopped now: a request then is let go.
TEST(ProgressWindowTest, TheUserStopsTheWorkWhereItMayBeStopped) {
    kit::setInterfaceLanguage(-1);
    const std::vector<std::function<void(kit::ProgressWindow&)>> ways{
        [](kit::ProgressWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](kit::ProgressWindow& w) { w.close(); },
        [](kit::ProgressWindow& w) { QTest::keyClick(&w, Qt::Key_Return); },
        [](kit::ProgressWindow& w) {
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
        },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        kit::ProgressWindow window(QStringLiteral("Arbejder"), 0ms);
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("Cancel"))->text(), "Annuller");
        ASSERT_TRUE(window.proceed(true));
        window.setCancellable(false);
        ways[i](window);
        EXPECT_TRUE(window.proceed(true)) << "stopped where it may not be";
        EXPECT_TRUE(window.isVisible());
        window.setCancellable(true);
        ways[i](window);
        EXPECT_FALSE(window.proceed(true));
    }
}

} // namespace
