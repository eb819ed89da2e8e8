// The size and place a window opens at: remembered sizes that could hide the window
// give way to its design size, and nothing opens larger than the screen or off it.
#include "kit/form.h"
#include "kit/window_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// QSize takes the width first, so the design is 1032 wide and 770 high.
const QSize kDesign(1032, 770);
const QSize kScreen(1920, 1040);

// Each side is judged on its own: below 200 it takes the design side, above the available area it
// is cut to that area. A stored height of 1200 with width 900 gives 900 x 1040.
TEST(WindowSize, StoredSidesThatCannotShowTheWindowTakeTheDesignSide) {
    struct Case {
        const char* what;
        QVariant height;
        QVariant width;
        QSize expected;
    };
    // Height comes before width here, as in the call, while the expected QSize has width first:
    // 600, 800 becomes {800, 600}. 600.0 counts as a whole number, but 600.5 is not rounded and
    // falls back to the design.
    const std::vector<Case> cases{
        {"both usable", 600, 800, {800, 600}},
        {"no row or no value", QVariant(), QVariant(), kDesign},
        {"zero", 0, 0, kDesign},
        {"negative", -770, -1032, kDesign},
        {"just under the smallest", 199, 199, kDesign},
        {"the smallest", 200, 200, {200, 200}},
        {"the whole available area", 1040, 1920, kScreen},
        {"beyond the available area", 1041, 1921, kScreen},
        {"one side beyond, the other kept", 1200, 900, {900, 1040}},
        {"huge", 2147483647, 2147483647, kScreen},
        {"one side bad, the other kept", 0, 900, {900, 770}},
        {"empty text", QString(), QString(""), kDesign},
        {"text", QString("stor"), QString("bred"), kDesign},
        {"text of a number", QString(" 600"), QString("800"), {800, 600}},
        {"a whole number as a float", 600.0, 800.0, {800, 600}},
        {"a fraction", 600.5, 800.25, kDesign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kit::usableWindowSize(c.height, c.width, kDesign, kScreen), c.expected);
    }
}

TEST(WindowSize, WithoutAKnownScreenOnlyTheLowerBoundHolds) {
    // A default QSize() is invalid and stands for an unknown screen, so nothing caps 6000 x 5000,
    // while a height of 0 still becomes 770.
    EXPECT_EQ(kit::usableWindowSize(5000, 6000, kDesign, QSize()), QSize(6000, 5000));
    EXPECT_EQ(kit::usableWindowSize(0, 6000, kDesign, QSize()), QSize(6000, 770));
}

TEST(WindowSize, ADesignSizeLargerThanTheScreenIsReducedToIt) {
    const QSize small(1024, 728);
    // The fallback is capped as well: 1032 is cut to 1024 and 770 to 728.
    EXPECT_EQ(kit::usableWindowSize(QVariant(), QVariant(), kDesign, small), QSize(1024, 728));
    EXPECT_EQ(kit::usableWindowSize(600, 800, kDesign, small), QSize(800, 600));
}

TEST(WindowSize, WindowsStandWhollyInsideTheAvailableArea) {
    // A screen of 2560 x 1440 at 200 %, with a panel of 40 pixels at the top.
    const QRect area(0, 20, 1280, 700);
    struct Case {
        const char* what;
        QRect outer;
        bool centred;
        QRect expected;
    };
    // The size is cut to the area before the place is worked out. Centring ignores the given
    // corner: x = (1280 - 1032) / 2 = 124, y = 20 + (700 - 600) / 2 = 70. A fixed place moves only
    // as far as needed: 20 + 700 - 469 = 251 and 1280 - 687 = 593.
    const std::vector<Case> cases{
        {"centred", {0, 0, 1032, 600}, true, {124, 70, 1032, 600}},
        {"centred, taller than the area", {0, 0, 1032, 770}, true, {124, 20, 1032, 700}},
        {"centred, larger both ways", {300, 300, 2000, 900}, true, {0, 20, 1280, 700}},
        {"fixed place that fits", {172, 172, 687, 469}, false, {172, 172, 687, 469}},
        {"fixed place below the bottom", {172, 400, 687, 469}, false, {172, 251, 687, 469}},
        {"fixed place beyond the right", {900, 172, 687, 469}, false, {593, 172, 687, 469}},
        {"above and left of the area", {-50, 0, 400, 300}, false, {0, 20, 400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kit::fittedWindowRect(c.outer, area, c.centred), c.expected);
    }
    // With a null area the rectangle comes back unchanged, even when centring is asked for.
    EXPECT_EQ(kit::fittedWindowRect({-50, 0, 4000, 3000}, QRect(), true),
              QRect(-50, 0, 4000, 3000));
}

TEST(WindowSize, ShownWindowsAreWhollyOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    kit::Form centred;
    centred.setPosition(kit::Position::ScreenCenter);
    // Larger than the screen both ways, so the shown window must fill the area exactly.
    kit::setOuterSize(&centred, area.size() + QSize(400, 300));
    centred.show();
    EXPECT_EQ(QRect(centred.pos(), kit::outerSize(&centred)), area);

    // A window with its own place keeps it when it fits and moves in when it does not.
    kit::Form placed;
    kit::setOuterSize(&placed, {300, 200});
    placed.move(172, 172);
    placed.show();
    EXPECT_EQ(placed.pos(), QPoint(172, 172));
    // Hidden first, so that the next show() has to fit the new place.
    placed.hide();
    placed.move(area.right() - 100, area.bottom() - 50);
    placed.show();
    // QRect::right() and bottom() are the last pixel inside, so a window 300 wide ending there
    // starts at right - 299.
    EXPECT_EQ(QRect(placed.pos(), kit::outerSize(&placed)),
              QRect(area.right() - 299, area.bottom() - 199, 300, 200));
}

} // namespace
