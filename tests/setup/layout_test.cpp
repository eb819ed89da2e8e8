/*
 * Holds the shown setup window against literal places, fonts, colours and captions, walks its step
 * buttons with Tab, and saves two pictures of it. Each test gets a freshly built form from the
 * fixture, so what one test enables or clicks does not reach the next. Plain controls must match
 * their rectangles exactly, while labels may grow with the desktop's font and are then held to
 * bounds instead.
 */
#include "kit/fonts.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/status_bar.h"
#include "setup_fixture.h"

#include <QApplication>

// Places, captions, fonts and colours of the design table.
TEST_F(SetupWindow, MatchesItsDesignTable) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tindrel opsætning"));
    EXPECT_EQ(form->size(), QSize(392, 490));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "a fixed dialog frame";

    // Rectangles are relative to the parent widget. The strip and the status bar span the full
    // 392, and 471 + 19 = 490 ends the bar at the window's lower edge.
    const struct {
        QWidget* control;
        QRect place;
        int points;
        bool bold;
    } places[] = {
        {form->Panel1, {0, 0, 392, 41}, 10, true},
        {form->Trin1, {145, 175, 96, 41}, 12, false},
        {form->Trin2, {145, 232, 96, 41}, 12, false},
        {form->Trin3, {145, 290, 96, 41}, 12, false},
        {form->Trin4, {145, 347, 96, 41}, 12, false},
        {form->Trin5, {145, 405, 96, 41}, 12, false},
        {form->But1, {255, 183, 29, 30}, 12, false},
        {form->But2, {255, 239, 29, 30}, 12, false},
        {form->But3, {255, 296, 29, 30}, 12, false},
        {form->But4, {255, 353, 29, 30}, 12, false},
        {form->StatusBar1, {0, 471, 392, 19}, 10, false},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.place);
        EXPECT_EQ(p.control->font().pointSize(), p.points);
        EXPECT_EQ(p.control->font().bold(), p.bold);
        EXPECT_EQ(p.control->font().family(), kit::mappedFamily(QStringLiteral("MS Sans Serif")));
    }

    // An invalid `QColor()` equals only another invalid one, so those labels must report no valid
    // colour. Label3 has a rectangle of no size: only its corner is designed.
    const struct {
        kit::Label* label;
        QRect place;
        int points;
        bool bold;
        QColor color;
        const char* caption;
    } labels[] = {
        {form->Label1,
         {30, 65, 329, 32},
         10,
         false,
         QColor(),
         "Tindrel opsætning tilpasser nu det Tindrel program, \r\nsom du har installeret, til "
         "ovennænte Windows version."},
        {form->Label3, {35, 110, 0, 0}, 8, true, QColor(Qt::red), "Bemærk!"},
        {form->Label2,
         {35, 130, 311, 26},
         8,
         false,
         QColor(),
         "Trin 1 og 3 kan godt tage lidt tid, så luk venligst ikke dette vindue \r\nfør alle trin "
         "er gennemført."},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label->objectName().toStdString());
        // At its design place, or, when the desktop's font needs more room, grown
        // about the place's middle and kept inside the window.
        if (l.label->width() <= l.place.width()) {
            EXPECT_EQ(l.label->pos(), l.place.topLeft());
        } else if (l.place.width() > 0) {
            // For Label1 the middle is (30 + 358) / 2 = 194, so once grown it may be centred from
            // 182 to 206. Label3, with design width 0, skips this check and has its x compared
            // after the loop.
            EXPECT_LE(std::abs(l.label->geometry().center().x() - l.place.center().x()), 12);
        }
        EXPECT_EQ(l.label->y(), l.place.y());
        EXPECT_GE(l.label->x(), 0);
        EXPECT_EQ(l.label->caption(), QString::fromUtf8(l.caption));
        EXPECT_EQ(l.label->font().pointSize(), l.points);
        EXPECT_EQ(l.label->font().bold(), l.bold);
        EXPECT_EQ(l.label->fontColor(), l.color);
        // The whole text is readable inside the window.
        EXPECT_GE(l.label->width(), l.label->sizeHint().width());
        EXPECT_LE(l.label->geometry().right(), form->width());
    }
    // If Label2 grows leftwards to x = 20, Label3 must stand at 20 too; as long as Label2 starts
    // at 35 or further right, 35 holds.
    EXPECT_EQ(form->Label3->x(), qMin(35, form->Label2->x())) << "the note's heading stays with it";
    EXPECT_EQ(form->Panel1->fontColor(), QColor(Qt::blue));
    for (kit::Button* step : steps())
        EXPECT_GE(step->width(), step->sizeHint().width()) << step->objectName().toStdString();
}

// The keyboard goes through the step buttons in their order; the check marks take
// no focus.
TEST_F(SetupWindow, TabGoesThroughTheStepsInOrder) {
    // A disabled widget takes no focus, so Tab would pass over the steps that still wait for their
    // turn.
    for (kit::Button* step : steps())
        step->setEnabled(true);
    form->Trin1->setFocus();
    QStringList order;
    // The name is noted before each press, so the fifth Tab leaves Trin5 and must wrap round to
    // Trin1.
    for (int i = 0; i < 5; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"Trin1", "Trin2", "Trin3", "Trin4", "Trin5"}));
    EXPECT_EQ(QApplication::focusWidget(), form->Trin1);
}

// Grabs of the window at the start and when every step is done, for a person to
// look at (SETUP_SNAPSHOT_DIR).
TEST_F(SetupWindow, Snapshots) {
    form->Panel1->setCaption(QStringLiteral("Debian GNU/Linux 12 (bookworm) (version 12)"));
    ASSERT_TRUE(form->grab().save(QStringLiteral(SETUP_SNAPSHOT_DIR "/setup-start.png")));
    QFile::remove(os::programFolder() + QStringLiteral("Trelvik.exe"));
    QFile::remove(os::programFolder() + QStringLiteral("Sarnop.exe"));
    // Trin5 is left out because its click closes the window, and the second picture is still to be
    // taken.
    for (kit::Button* step : steps().mid(0, 4))
        QTest::mouseClick(step, Qt::LeftButton);
    ASSERT_TRUE(form->grab().save(QStringLiteral(SETUP_SNAPSHOT_DIR "/setup-done.png")));
}
