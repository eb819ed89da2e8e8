// The main window grabbed to pictures in the build folder for a person to look at:
// at its design size, enlarged, made smaller and back, with the choice panel open;
// the about window of the main window's about box.
#include "kit/buttons.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "shell/about_box.h"
#include "shell/about_wnd.h"
#include "shell_fixture.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Hands back the same image it saves, so the caller's pixel checks apply to exactly the picture a
// person will see.
QImage grabClient(THovedForm& form, const char* name) {
    const QImage image = form.grab().toImage();
    image.save(QStringLiteral(SHELL_SNAPSHOT_DIR "/") + name);
    return image;
}

} // namespace

TEST_F(ShellTest, SnapshotsShowTheBackgroundAndTheWhiteBand) {
    // The plants go in before show(), while no data module of the program has the tables open.
    addPlants({{"Rose", "Rosaceae"}, {"Lilje", "Liliaceae"}});
    show();
    for (const auto& [name, size] : {std::pair{"hovedform.png", QSize(1032, 770)},
                                     std::pair{"hovedform-large.png", QSize(1290, 963)},
                                     std::pair{"hovedform-small.png", QSize(900, 700)},
                                     std::pair{"hovedform-back.png", QSize(1032, 770)}}) {
        kit::setOuterSize(form.get(), size);
        const QImage image = grabClient(*form, name);
        // Equal sizes mean one image pixel per window coordinate, so the mapped points below can
        // be used as pixel positions; on a mismatch they would sample the wrong place, hence the
        // assert.
        ASSERT_EQ(image.size(), form->size());
        const QPoint band = form->BottomPanel->mapTo(form.get(), QPoint(5, 5));
        EXPECT_EQ(image.pixelColor(band), QColor(Qt::white)) << name;
        // A point 20 pixels below the top of the client area lies on the background picture, well
        // above the band, and x = 500 still falls inside the narrowest window of 900.
        const QPoint sky = form->centralWidget()->mapTo(form.get(), QPoint(500, 20));
        EXPECT_NE(image.pixelColor(sky), QColor(Qt::white)) << name;
    }
    kit::setOuterSize(form.get(), QSize(1032, 770));
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    grabClient(*form, "hovedform-choice.png");
}

// Every text of the about window fits its place inside the window.
TEST_F(ShellTest, AboutWindowShowsEveryTextWhole) {
    create();
    TAboutWnd wnd(*form->AboutBox1);
    wnd.show();
    wnd.grab().save(QStringLiteral(SHELL_SNAPSHOT_DIR "/about.png"));
    for (kit::Label* label : {wnd.lblAppName, wnd.lblVersionInfo, wnd.lblVersion, wnd.lblCopyright,
                              wnd.lblUrl, wnd.lblWarning}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(wnd.rect().contains(label->geometry())) << label->geometry().right();
        // The rectangle has the label's width and ample height, so the text wraps as in the label:
        // too many lines make the height too large, and a single word wider than the label makes
        // the width too large.
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap,
                                               label->caption());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
    }
    // QRect::right() is left + width - 1, so labels that touch still pass: x 10 and width 50 give
    // 59, below a neighbour at 60.
    EXPECT_LT(wnd.lblVersionInfo->geometry().right(), wnd.lblVersion->x());
    for (kit::Button* button : {wnd.btnSysInfo, wnd.btnOk})
        EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->caption()) + 8)
            << button->caption().toStdString();
    EXPECT_LT(wnd.btnSysInfo->geometry().right(), wnd.btnOk->x());
}
