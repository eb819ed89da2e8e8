// The size a window opens at from a stored settings row: remembered sizes that
// could hide the window or put it beyond the screen give way to its design size.
#include "kit/window_size.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

// Feeds stored heights and widths to kit::usableWindowSize and compares the resulting size. Each
// side is judged alone: a whole number from 200 up to the available side is kept, anything else
// gives way to the same side of the design size.
const QSize kDesign(1032, 770);
const QSize kScreen(1920, 1040);

TEST(WindowSize, StoredSidesThatCannotShowTheWindowTakeTheDesignSide) {
    // Height comes before width here, as in the tested call, but QSize takes width first: 600 and
    // 800 become {800, 600}.
    struct Case {
        const char* what;
        QVariant height;
        QVariant width;
        QSize expected;
    };
    const std::vector<Case> cases{
        {"both usable", 600, 800, {800, 600}},
        {"no row or no value", QVariant(), QVariant(), kDesign},
        {"zero", 0, 0, kDesign},
        {"negative", -770, -1032, kDesign},
        {"just under the smallest", 199, 199, kDesign},
        {"the smallest", 200, 200, {200, 200}},
        {"the whole available area", 1040, 1920, kScreen},
        {"beyond the available area", 1041, 1921, kDesign},
        {"huge", 2147483647, 2147483647, kDesign},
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

// A default QSize is invalid, so it sets no upper limit: 5000 by 6000 is kept, while a height of 0
// still becomes 770.
TEST(WindowSize, WithoutAKnownScreenOnlyTheLowerBoundHolds) {
    EXPECT_EQ(kit::usableWindowSize(5000, 6000, kDesign, QSize()), QSize(6000, 5000));
    EXPECT_EQ(kit::usableWindowSize(0, 6000, kDesign, QSize()), QSize(6000, 770));
}

} // namespace
