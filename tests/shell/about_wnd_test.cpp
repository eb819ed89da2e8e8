// The about window: its layout from the box, the picture rules that grow it, the
// version text, "System Info..." and the web address.
#include "kit/buttons.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/testing/scripted_dialogs.h"
#include "os/program_version.h"
#include "shell/about_box.h"
#include "shell/about_wnd.h"
#include "test_home.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QPixmap pictureOf(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(Qt::darkGreen);
    return picture;
}

class AboutWndTest : public ::testing::Test {
protected:
    AboutWndTest() {
        box.SetAppName(QStringLiteral("Verdalo"));
        box.SetCopyright(QStringLiteral("Copyright © 2026 Verdalo"));
        box.SetUrl(QStringLiteral("https://example.org/verdalo"));
        box.SetWarning(QStringLiteral("Advarsel: beskyttet."));
    }

    QRect place(const QWidget* w) const { return w->geometry(); }

    TAboutBox box;
    kit::testing::ScriptedDialogsScope dialogs;
};

// Receives the web addresses the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

TEST_F(AboutWndTest, TakesItsTextsFromTheBox) {
    TAboutWnd wnd(box);
    EXPECT_EQ(wnd.caption(), "About Verdalo ®");
    EXPECT_EQ(wnd.lblAppName->caption(), "Verdalo ®");
    EXPECT_EQ(wnd.lblCopyright->caption(), box.Copyright());
    EXPECT_EQ(wnd.lblWarning->caption(), box.Warning());
    EXPECT_EQ(wnd.lblUrl->caption(), box.Url());
    EXPECT_EQ(wnd.lblUrl->hint(), box.Url());
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+ \\(Build: \\d+\\.\\d+\\)$")
                    .match(wnd.lblVersion->caption())
                    .hasMatch())
        << wnd.lblVersion->caption().toStdString();
    EXPECT_FALSE(wnd.lblVersionInfo->isHidden());
    EXPECT_TRUE(wnd.btnOk->isDefault());
}

TEST(ProgramVersion, TextHasMajorMinorAndTheBuildWords) {
    EXPECT_EQ(os::versionText(os::ProgramVersion{2, 7, 0, 0}), "2.7 (Build: 0.0)");
    EXPECT_EQ(os::versionText(os::ProgramVersion{1, 12, 3, 456}), "1.12 (Build: 3.456)");
    EXPECT_EQ(os::versionText(std::nullopt), "");
}

// Without a picture there is no frame and the window keeps its design size; a
// picture wider than its place widens the window and moves what stands right of
// it; a taller one makes the window taller and moves what stands below.
TEST_F(AboutWndTest, PictureRulesGrowTheWindow) {
    const struct {
        const char* name;
        QPixmap picture;
        QSize client;
        QSize image;
        bool frame;
    } cases[] = {
        {"none", QPixmap(), {297, 321}, {0, 0}, false},
        {"100 x 150", pictureOf(100, 150), {349, 321}, {100, 200}, true},
        {"48 x 200", pictureOf(48, 200), {297, 321}, {48, 200}, true},
        {"60 x 260", pictureOf(60, 260), {309, 381}, {60, 260}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.SetPicture(c.picture);
        TAboutWnd wnd(box);
        EXPECT_EQ(wnd.size(), c.client);
        EXPECT_EQ(wnd.imgApp->size(), c.image);
        EXPECT_EQ(wnd.bvlOuter->isHidden(), !c.frame);
        if (c.frame) {
            EXPECT_EQ(wnd.bvlOuter->width(), c.image.width() + 2);
        }
        const QSize growth = c.client - QSize(297, 321);
        // Upper texts keep their distance to the right edge.
        EXPECT_EQ(place(wnd.lblAppName).topLeft(), QPoint(64 + growth.width(), 8));
        EXPECT_EQ(place(wnd.lblCopyright), QRect(64 + growth.width(), 48, 225, 25));
        // The separator and the warning stretch and keep their distance to the bottom.
        EXPECT_EQ(place(wnd.lblWarning), QRect(8, 224 + growth.height(), 281 + growth.width(), 61));
        EXPECT_EQ(place(wnd.bvlSep).width(), 281 + growth.width());
        // The buttons keep their distance to the right and bottom edges.
        // (System Info grows to the left where the desktop's font needs it.)
        EXPECT_EQ(place(wnd.btnSysInfo).right(), 136 + 73 - 1 + growth.width());
        EXPECT_EQ(place(wnd.btnSysInfo).top(), 288 + growth.height());
        EXPECT_EQ(place(wnd.btnOk), QRect(216 + growth.width(), 288 + growth.height(), 73, 23));
    }
}

TEST_F(AboutWndTest, OkAndEscapeCloseTheWindow) {
    for (const bool byKey : {false, true}) {
        TAboutWnd wnd(box);
        wnd.show();
        ASSERT_TRUE(wnd.isVisible());
        if (byKey)
            QTest::keyClick(&wnd, Qt::Key_Escape);
        else
            QTest::mouseClick(wnd.btnOk, Qt::LeftButton);
        EXPECT_FALSE(wnd.isVisible()) << byKey;
    }
}

TEST_F(AboutWndTest, WebAddressOpensWithTheDesktopOnClick) {
    OpenedUrls opened;
    TAboutWnd wnd(box);
    wnd.show();
    QTest::mouseClick(wnd.lblUrl, Qt::LeftButton);
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl(box.Url())});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With no address set the window shows no web label: nothing at its place to
// click, and nothing handed to the desktop.
TEST_F(AboutWndTest, WithoutAnAddressNoWebLabelIsShownOrOpened) {
    OpenedUrls opened;
    box.SetUrl(QString());
    TAboutWnd wnd(box);
    wnd.show();
    EXPECT_FALSE(wnd.lblUrl->isVisible());
    const QPoint at = wnd.lblUrl->geometry().topLeft() + QPoint(2, 2);
    EXPECT_NE(wnd.childAt(at), wnd.lblUrl);
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, at);
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_EQ(wnd.cursor().shape(), Qt::ArrowCursor);
}

// "System Info..." starts the first system-information program found on the
// PATH, directly; when none is there it says so.
TEST_F(AboutWndTest, SystemInfoStartsTheFirstProgramFoundOrSaysItCouldNot) {
    const QString bin = testing_support::makeFolder(QStringLiteral("bin"));
    const QString ran = QDir(bin).filePath(QStringLiteral("ran"));
    const QStringList programs = systemInformationPrograms();
    // Only the second and the last of the list are installed.
    for (const QString& name : {programs.at(1), programs.last()}) {
        QFile script(QDir(bin).filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$0 $#\" >> '" + ran.toUtf8() + "'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");

    qputenv("PATH", bin.toLocal8Bit());
    {
        TAboutWnd wnd(box);
        QTest::mouseClick(wnd.btnSysInfo, Qt::LeftButton);
    }
    const bool started = QTest::qWaitFor([&] { return QFile::exists(ran); }, 10000);
    qputenv("PATH", testing_support::makeFolder(QStringLiteral("empty")).toLocal8Bit());
    {
        TAboutWnd wnd(box);
        QTest::mouseClick(wnd.btnSysInfo, Qt::LeftButton);
    }
    qputenv("PATH", path);

    ASSERT_TRUE(started);
    QFile record(ran);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll(), QDir(bin).filePath(programs.at(1)).toUtf8() + " 0\n");
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Error),
              QStringList{"Could not execute system information!"});
}

#include "about_wnd_test.moc"
