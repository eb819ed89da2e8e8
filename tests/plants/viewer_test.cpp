// The picture viewer opened by a click on the registration window's picture.
#include "kit/scroll_box.h"
#include "plants/billed_form.h"
#include "reg_fixture.h"

#include <QScreen>
#include <QScrollBar>

namespace {

using kit::MessageIcon;

// What the viewer showed, copied out by value because the viewer is closed again before a test
// makes its checks. The defaults stay in place when no viewer turned up, so a check for a caption,
// a size or a true flag then fails.
struct Seen {
    QString caption;
    bool maximised = false;
    QSize picture;
    QSize imageSize;
    bool scrollBars = false;
    bool boxFillsWindow = false;
};

class Viewer : public RegFormTest {
protected:
    // Clicks the picture and records what the viewer shows before closing it.
    Seen clickPicture() {
        Seen seen;
        // Set before the click, because the click opens the modal window and this handler has to
        // close it. It fills the local by reference, which works since it runs while clickPicture
        // is still waiting in the click.
        onModal([&seen](QWidget* modal) {
            auto* viewer = qobject_cast<TBilledForm*>(modal);
            // A failed ASSERT returns from the lambda only, so clickPicture goes on and returns
            // the defaults.
            ASSERT_NE(viewer, nullptr);
            QApplication::processEvents();
            seen.caption = viewer->caption();
            seen.maximised = viewer->isMaximized();
            seen.picture = viewer->Image1->picture().size();
            seen.imageSize = viewer->Image1->size();
            // A scroll bar with a maximum of 0 has nothing to scroll, so both must be above it.
            seen.scrollBars = viewer->ScrollBox1->horizontalScrollBar()->maximum() > 0 &&
                              viewer->ScrollBox1->verticalScrollBar()->maximum() > 0;
            seen.boxFillsWindow = viewer->ScrollBox1->geometry() == viewer->rect();
            viewer->close();
        });
        QTest::mouseClick(reg->Image1, Qt::LeftButton, {}, QPoint(5, 5));
        return seen;
    }
};

TEST_F(Viewer, ShowsThePlantsPictureAtFullSizeMaximisedWithItsName) {
    addPlants({"Rose", QString::fromUtf8("Æblerose")});
    // The picture belongs to the second plant, the one the window opens on, and must be larger
    // than the viewer both ways for the scroll bars to appear.
    writePicture(plantPicture(2), QSize(2000, 1500), Qt::red);
    open();
    const Seen seen = clickPicture();
    EXPECT_EQ(seen.caption, QString::fromUtf8("Æblerose"));
    EXPECT_TRUE(seen.maximised);
    EXPECT_EQ(seen.picture, QSize(2000, 1500));
    EXPECT_EQ(seen.imageSize, QSize(2000, 1500));
    EXPECT_TRUE(seen.scrollBars);
    EXPECT_TRUE(seen.boxFillsWindow);
    EXPECT_TRUE(reg->isVisible()); // the registration window is left as it was
    EXPECT_EQ(reg->Image1->picture().size(), QSize(2000, 1500));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Viewer, FallsBackToThePlantPictureAndReportsWhenThatFailsToo) {
    addPlants({"Rose"});
    open();
    // No picture was written for this plant, so the 500 x 350 is that of the fallback file.
    Seen seen = clickPicture();
    EXPECT_EQ(seen.caption, "Rose");
    EXPECT_EQ(seen.picture, QSize(500, 350));

    // With the fallback gone too the viewer still opens, but empty, and exactly one error is
    // shown.
    QFile::remove(plants::fallbackPath(plants::PictureKind::Plant));
    seen = clickPicture();
    EXPECT_TRUE(seen.picture.isEmpty());
    EXPECT_EQ(dialogs->texts(MessageIcon::Error).size(), 1);
}

// Escape closes the viewer, wherever its keyboard is; the registration window
// stays open.
TEST_F(Viewer, EscapeClosesIt) {
    addPlants({"Rose"});
    open();
    bool closedByEscape = false;
    onModal([&closedByEscape](QWidget* modal) {
        auto* viewer = qobject_cast<TBilledForm*>(modal);
        ASSERT_NE(viewer, nullptr);
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : viewer;
        QTest::keyClick(focused, Qt::Key_Escape);
        closedByEscape = !viewer->isVisible();
        if (!closedByEscape)
            viewer->close();
    });
    QTest::mouseClick(reg->Image1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(closedByEscape);
    EXPECT_TRUE(reg->isVisible());
}

// From the keyboard: Enter or Space on the picture's box (its place in the tab
// order) opens the viewer as a click does; other keys still scroll the box.
TEST_F(Viewer, EnterOrSpaceOnThePictureOpensIt) {
    addPlants({"Rose"});
    open();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(int(key));
        QString shown;
        onModal([&shown](QWidget* modal) {
            auto* viewer = qobject_cast<TBilledForm*>(modal);
            ASSERT_NE(viewer, nullptr);
            shown = viewer->caption();
            viewer->close();
        });
        reg->ScrollBox1->setFocus();
        QTest::keyClick(reg->ScrollBox1, key);
        EXPECT_EQ(shown, "Rose");
        EXPECT_TRUE(reg->isVisible());
    }
    bool opened = false;
    onModal([&opened](QWidget* modal) {
        opened = true;
        modal->close();
    });
    QTest::keyClick(reg->ScrollBox1, Qt::Key_Down);
    EXPECT_FALSE(opened);
}

// Made on a screen other than 1024 pixels wide, the viewer takes the screen's size.
TEST_F(Viewer, TakesTheScreensProportionsWhenMade) {
    TBilledForm viewer;
    EXPECT_EQ(viewer.objectName(), "BilledForm");
    EXPECT_EQ(viewer.caption(), "Billede");
    const QSize screen = viewer.screen()->geometry().size();
    // Only the width decides: 1920 x 1080 is expected unchanged, while 1024 x 600 gives 1024 x
    // 768.
    const QSize expected = screen.width() == 1024 ? QSize(1024, 768) : screen;
    EXPECT_EQ(kit::outerSize(&viewer), expected);
    EXPECT_EQ(viewer.ScrollBox1->geometry(), viewer.rect());
    EXPECT_EQ(viewer.findComponent(u"QFormLocalizer1"), nullptr);
    EXPECT_EQ(viewer.findComponent(u"FormResizer1"), nullptr);
}

} // namespace
