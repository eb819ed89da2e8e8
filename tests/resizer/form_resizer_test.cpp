// The form resizer on a window of its own: rounding, scaling by the two ratios,
// exact return to the recorded size, font limits, labels, docked controls, a
// second capture, controls freed after the capture and the minimum size.
#include "kit/buttons.h"
#include "kit/edit.h"
#include "kit/fonts.h"
#include "kit/form.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "localize/form_resizer.h"
#include "widget_look.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// Checks TFormResizer on a form built in code. A test adds controls, calls CaptureLayout to record
// their bounds and fonts together with the form's outer size, then changes that size and calls
// ResizeControls. The width ratio scales left and width, the height ratio scales top, height and
// font, and both are taken against the recorded size, not the previous one. Labels and controls
// that fill their parent follow rules of their own. The helper below turns a thrown
// EResizerException into its message, so that construction errors can be compared as text.
template <class F> QString messageOf(F make) {
    try {
        make();
    } catch (const EResizerException& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// A window laid out like the main window: recorded at 1032 x 770 outer.
class ResizerTest : public ::testing::Test {
protected:
    // The outer size set here becomes the reference for the ratios once a test captures. The
    // capture is left to the tests, because controls added after it are not recorded.
    void SetUp() override {
        form.setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 8));
        kit::setOuterSize(&form, QSize(1032, 770));
        resizer = form.add<TFormResizer>({.name = "FormResizer1"});
        resizer->SetResizeFonts(true);
    }

    // Uses the outer size, frame included, because the ratios are formed from outer sizes.
    // ResizeControls is called by hand after the change.
    void resizeTo(int width, int height) {
        kit::setOuterSize(&form, QSize(width, height));
        resizer->ResizeControls();
    }

    kit::Form form;
    TFormResizer* resizer = nullptr;
};

using testing_support::Look;
using testing_support::lookOf;

} // namespace

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
    // 12.5 and 13.5 lie halfway and go to 12 and 14; the neighbours 12.4999 and 12.5001 do not and
    // go to the nearest number. 511.25 is the 409 x 1.25 of the scaling test below.
    const std::vector<std::pair<double, int>> cases{
        {12.5, 12},    {13.5, 14},    {0.5, 0},      {1.5, 2},       {-0.5, 0}, {-1.5, -2},
        {12.4999, 12}, {12.5001, 13}, {511.25, 511}, {429.999, 430}, {7.0, 7}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundHalfToEven(value), expected) << value;
}

TEST(ResizerConstruction, RefusesWhatItCannotScale) {
    kit::Form form;
    QObject notVisual;
    kit::Button button(&form);
    EXPECT_EQ(messageOf([] { TFormResizer r(nullptr); }), "TFormResizer created without an owner");
    // A plain QObject has no bounds to scale, so being non-null is not enough for an owner.
    EXPECT_EQ(messageOf([&] { TFormResizer r(&notVisual); }),
              "TFormResizer owner must be a panel or form");
    EXPECT_EQ(messageOf([&] { TSingleResizer r(nullptr, &form, true, 8, 48); }),
              "TSingleResizer created without a component link");
    EXPECT_EQ(messageOf([&] { TSingleResizer r(&button, nullptr, true, 8, 48); }),
              "TSingleResizer created without a parent form link");
}

TEST_F(ResizerTest, ScalesBoundsByTheirRatioAndTheFontByTheHeightRatio) {
    auto* button = form.add<kit::Button>({.name = "SpeedButton3", .at = {409, 344, 96, 22}});
    resizer->CaptureLayout();

    resizeTo(1290, 963); // WR 1.25, HR 1.2506
    // Left 409 x 1.25 = 511.25 gives 511, height 22 x 1.2506 = 27.5 and a little gives 28, and the
    // font 8 x 1.2506 gives 10.
    EXPECT_EQ(lookOf(button), (Look{{511, 430, 120, 28}, 10}));
    // 8 x 0.9091 = 7.27 rounds to 7, which the lower font limit raises to 8.
    resizeTo(900, 700); // WR 0.8721, HR 0.9091: the font would be 7
    EXPECT_EQ(lookOf(button), (Look{{357, 313, 84, 20}, 8}));
    // Left becomes 2 x 409 = 818, from the recorded value and not from the 357 of the step before.
    resizeTo(2064, 770); // only wider: heights, tops and the font stay
    EXPECT_EQ(lookOf(button), (Look{{818, 344, 192, 22}, 8}));
}

TEST_F(ResizerTest, BackAtTheRecordedSizeEveryControlIsExactlyAsRecorded) {
    auto* panel = form.add<kit::Panel>({.name = "Panel1", .at = {10, 20, 301, 203}});
    std::vector<QWidget*> controls{
        panel,
        form.add<kit::Button>({.name = "Button1", .in = panel, .at = {7, 9, 93, 27}}),
        form.add<kit::Edit>({.name = "Edit1", .at = {333, 41, 157, 21}}),
        form.add<kit::Image>({.name = "Image1", .at = {517, 99, 211, 143}}),
        form.add<kit::Button>({.name = "Button2", .at = {13, 701, 121, 25}}),
    };
    auto* title = form.add<kit::ShadowLabel>({.name = "RxLabel1", .at = {169, 86}});
    // 72 points lies above the upper font limit of 48, so this label also shows that the recorded
    // size brings back a font the limits would refuse.
    title->setFont(kit::designFont(QStringLiteral("Times New Roman"), 72, kit::Bold));
    title->setCaption(QStringLiteral("Verdalo"));
    controls.push_back(title);
    auto* label = form.add<kit::Label>({.name = "Label1", .at = {543, 330}, .text = "Redigering"});

    std::vector<Look> recorded;
    for (QWidget* c : controls)
        recorded.push_back(lookOf(c));
    const Look labelRecorded = lookOf(label);
    resizer->CaptureLayout();

    // The fixed seed keeps the series of sizes repeatable, so a failure can be run again.
    std::mt19937 random(1944);
    std::uniform_int_distribution<int> width(300, 2500), height(200, 1900);
    // Were a size worked out from the one before, the rounding errors of 200 steps would add up
    // and the bounds below would be off.
    for (int i = 0; i < 200; ++i)
        resizeTo(width(random), height(random));
    resizeTo(1032, 770);

    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(lookOf(controls[i]), recorded[i]) << controls[i]->objectName().toStdString();
    // The label is compared apart from the others and without its width, which is fitted to the
    // text rather than restored.
    EXPECT_EQ(label->pos(), labelRecorded.bounds.topLeft());
    EXPECT_EQ(label->height(), labelRecorded.bounds.height());
    EXPECT_EQ(label->font().pointSize(), labelRecorded.pointSize);
}

TEST_F(ResizerTest, FontsStayWithinTheLimitsAndTheLowerLimitWins) {
    auto* big = form.add<kit::ShadowLabel>({.name = "RxLabel1", .at = {169, 86}});
    big->setFont(kit::designFont(QStringLiteral("Times New Roman"), 72, kit::Bold));
    auto* medium = form.add<kit::Button>({.name = "Button1", .at = {10, 10, 100, 30}});
    medium->setFont(kit::designFont(QStringLiteral("Arial"), 30));
    resizer->CaptureLayout();

    resizeTo(1290, 963);
    // 72 x 1.2506 is about 90 and is cut to 48.
    EXPECT_EQ(big->font().pointSize(), 48);
    EXPECT_EQ(medium->font().pointSize(), 38); // 30 x 1.2506
    resizeTo(1032, 1540);
    EXPECT_EQ(medium->font().pointSize(), 48); // 60 stops at 48
    // One pixel off the recorded height is enough for the limits to apply: 72 x 1.0013 still
    // rounds to 72, yet the label gets 48. At exactly 770 it has its 72 back.
    resizeTo(1032, 771);
    EXPECT_EQ(big->font().pointSize(), 48);
    resizeTo(1032, 770);
    EXPECT_EQ(big->font().pointSize(), 72);

    // Limits that cross: the smallest size wins.
    TFormResizer crossed(&form);
    crossed.SetResizeFonts(true);
    crossed.SetMinFontSize(20);
    crossed.SetMaxFontSize(10);
    // The form is back at 1032 x 770 with its recorded fonts, so this second resizer records 72
    // and 30 points.
    crossed.CaptureLayout();
    // Sets the size directly, because resizeTo would run the fixture's resizer instead of this
    // one.
    kit::setOuterSize(&form, QSize(1100, 800));
    crossed.ResizeControls();
    // 72 x 1.039 is about 75; the upper limit makes it 10 and the lower one then lifts it to 20.
    // Applied the other way round, the limits would give 10.
    EXPECT_EQ(big->font().pointSize(), 20);
    EXPECT_EQ(medium->font().pointSize(), 20);
}

TEST_F(ResizerTest, FontsAreLeftAloneWhenFontResizingIsOff) {
    resizer->SetResizeFonts(false);
    auto* button = form.add<kit::Button>({.name = "Button1", .at = {100, 100, 80, 20}});
    resizer->CaptureLayout();
    resizeTo(2064, 1540);
    // Bounds double with both ratios at 2, while the font stays at 8 instead of going to 16.
    EXPECT_EQ(lookOf(button), (Look{{200, 200, 160, 40}, 8}));
}

TEST_F(ResizerTest, LabelsKeepTheirWidthAndAreFittedToTheirText) {
    auto* fitting =
        form.add<kit::Label>({.name = "Label1", .at = {543, 330}, .text = "Redigering"});
    auto* fixed =
        form.add<kit::Label>({.name = "Label2", .at = {100, 200, 300, 20}, .text = "Plantenavn"});
    // A label added without a size fits itself to its text, one added with a size does not; the
    // test needs one of each.
    ASSERT_TRUE(fitting->autoSize());
    ASSERT_FALSE(fixed->autoSize());
    resizer->CaptureLayout();
    // Entry 0 belongs to the label added first. Its width is not scaled, since it follows from the
    // text in the new font.
    EXPECT_FALSE(resizer->Resizers()[0]->ResizeWidth);
    EXPECT_TRUE(resizer->Resizers()[0]->ResizeHeight);

    resizeTo(2064, 1540);
    for (kit::Label* label : {fitting, fixed}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->font().pointSize(), 16);
        // The second label was 300 wide and would be 600 if scaled; it must be as wide as its text
        // instead.
        EXPECT_EQ(label->width(), label->sizeHint().width());
        EXPECT_EQ(label->height(), label->sizeHint().height());
    }
    EXPECT_EQ(fitting->pos(), QPoint(1086, 660));
    EXPECT_EQ(fixed->pos(), QPoint(200, 400));
    // Each keeps its own auto-size setting.
    EXPECT_TRUE(fitting->autoSize());
    // Fitting this label to its text must not leave auto-size switched on.
    EXPECT_FALSE(fixed->autoSize());
}

// Back at the recorded size a label gets its recorded font and is fitted to its text
// in it, never left at the width of a smaller font; a right-aligned label (the plant
// number before ".jpg") keeps its right edge where the recorded one lies, scaled.
TEST_F(ResizerTest, LabelsFitTheirTextAgainAtTheRecordedSizeAndRightAlignedOnesKeepTheirEdge) {
    auto* name = form.add<kit::Label>({.name = "Sproget", .at = {80, 485}, .text = "Sproget"});
    name->setFont(kit::designFont(QStringLiteral("MS Sans Serif"), 10, kit::Bold));
    auto* fitting =
        form.add<kit::Label>({.name = "Label1", .at = {543, 330}, .text = "Redigering"});
    auto* fixed =
        form.add<kit::Label>({.name = "Label2", .at = {100, 200, 40, 20}, .text = "Plantenavn"});
    auto* number = form.add<kit::Label>({.name = "DBText1", .at = {916, 20, 65, 17}});
    number->setAlignment(kit::Alignment::RightJustify);
    number->setAutoSize(false);
    number->setCaption(QStringLiteral("12"));
    // The recorded right edge is 916 + 65 = 981. For a right-aligned label this edge is what
    // scales, while the left one moves with the fitted width.
    const int recordedRight = 916 + 65;
    resizer->CaptureLayout();

    // The recorded size comes up twice, once after a larger window and once after a smaller one,
    // as the label could be left with the width of either font.
    const std::vector<QSize> sizes{{900, 700}, {1290, 963}, {1032, 770}, {700, 500}, {1032, 770}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        resizeTo(size.width(), size.height());
        for (kit::Label* label : {name, fitting, fixed, number}) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
        const double widthRatio = size.width() / 1032.0;
        // At a width of 900 the edge belongs at 981 x 0.8721 = 855.52, so at 856.
        EXPECT_EQ(number->x() + number->width(), roundHalfToEven(recordedRight * widthRatio));
    }
    EXPECT_EQ(name->font().pointSize(), 10);
    EXPECT_EQ(name->pos(), QPoint(80, 485));
    EXPECT_EQ(number->x() + number->width(), recordedRight);
    EXPECT_EQ(number->y(), 20);
}

TEST_F(ResizerTest, ControlsFillingTheirParentAreLeftToItButDockedBandsScale) {
    auto* background = form.add<kit::Image>({.name = "Image3"});
    background->setAlign(kit::Align::Client);
    auto* band = form.add<kit::Panel>({.name = "BottomPanel", .at = {0, 0, 100, 24}});
    // Docked at the bottom, the band gets its width from the form; only its height of 24 is left
    // for the resizer to scale.
    band->setAlign(kit::Align::Bottom);
    auto* boxed = form.add<kit::Panel>({.name = "Panel1", .at = {20, 20, 200, 200}});
    auto* filling = form.add<kit::Edit>({.name = "Memo1", .in = boxed});
    filling->setAlign(kit::Align::Client);
    resizer->CaptureLayout();
    const int fontSize = background->font().pointSize();

    resizeTo(2064, 1540);
    EXPECT_EQ(band->height(), 48);
    EXPECT_EQ(band->width(), form.width());
    // The image gets what the form has left above the band, whose height is now 2 x 24 = 48.
    EXPECT_EQ(background->geometry(), QRect(0, 0, form.width(), form.height() - 48));
    EXPECT_EQ(background->font().pointSize(), fontSize);
    EXPECT_EQ(boxed->geometry(), QRect(40, 40, 400, 400));
    // The edit follows its panel, which the resizer did scale; scaling the edit as well would work
    // against the docking.
    EXPECT_EQ(filling->geometry(), boxed->contentsRect());
    // Neither got a font of its own.
    EXPECT_TRUE(background->parentFont());
    EXPECT_TRUE(filling->parentFont());
}

TEST_F(ResizerTest, SecondCaptureChangesNothing) {
    auto* button = form.add<kit::Button>({.name = "Button1", .at = {100, 100, 80, 20}});
    resizer->CaptureLayout();
    EXPECT_TRUE(resizer->Captured());

    // Form size, button bounds and the set of controls all differ now from the first capture, so a
    // second recording would show in the checks below.
    kit::setOuterSize(&form, QSize(500, 400));
    button->setGeometry(1, 2, 3, 4);
    auto* later = form.add<kit::Button>({.name = "Button2", .at = {50, 50, 30, 30}});
    resizer->CaptureLayout();
    EXPECT_EQ(resizer->OriginalWidth(), 1032);
    EXPECT_EQ(resizer->OriginalHeight(), 770);
    EXPECT_EQ(resizer->Resizers().size(), 1u);

    resizeTo(2064, 1540);
    // Twice the bounds of the first capture, not twice the 1, 2, 3, 4 set since. The later button
    // was never recorded and stays where it is.
    EXPECT_EQ(button->geometry(), QRect(200, 200, 160, 40));
    EXPECT_EQ(later->geometry(), QRect(50, 50, 30, 30));
}

TEST_F(ResizerTest, ControlFreedAfterCaptureIsSkippedButStillReported) {
    auto* first = form.add<kit::Button>({.name = "Button1", .at = {100, 100, 80, 20}});
    // The QPointer turns null when the button is deleted, so no dangling pointer is left in the
    // test.
    QPointer<kit::Button> freed = form.add<kit::Button>({.name = "Button2", .at = {10, 10, 8, 2}});
    auto* last = form.add<kit::Button>({.name = "Button3", .at = {200, 100, 80, 20}});
    std::vector<std::tuple<QObject*, QWidget*, double, double>> told;
    // Called once for each recorded control, not once for each resize; the height ratio comes
    // before the width ratio.
    resizer->OnPostResize = [&](QObject* sender, QWidget* comp, double hr, double wr) {
        told.emplace_back(sender, comp, hr, wr);
    };
    resizer->CaptureLayout();
    delete freed.data();

    // 2064 / 1032 = 2 and 1155 / 770 = 1.5. Two different ratios reveal a mix-up of width and
    // height, both in the bounds and in the callback.
    resizeTo(2064, 1155);
    EXPECT_EQ(first->geometry(), QRect(200, 150, 160, 30));
    EXPECT_EQ(last->geometry(), QRect(400, 150, 160, 30));
    ASSERT_EQ(told.size(), 3u);
    // The freed button keeps its turn in the order of capture and is reported as a null control,
    // so a handler must be ready for null.
    const std::vector<QWidget*> expected{first, nullptr, last};
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(std::get<0>(told[i]), resizer);
        EXPECT_EQ(std::get<1>(told[i]), expected[i]);
        EXPECT_DOUBLE_EQ(std::get<2>(told[i]), 1.5);
        EXPECT_DOUBLE_EQ(std::get<3>(told[i]), 2.0);
    }
    EXPECT_EQ(resizer->Resizers()[1]->Control, nullptr);
}

TEST_F(ResizerTest, EnforcedMinimumSizeGrowsTheOwnerBackFirst) {
    auto* button = form.add<kit::Button>({.name = "Button1", .at = {100, 100, 80, 20}});
    resizer->SetEnforceMinSize(true);
    resizer->CaptureLayout();

    resizeTo(600, 1540);
    // The two directions are treated separately: the width of 600 goes back up to the recorded
    // 1032, while 1540 is above 770 and stays. The button is then scaled by 1 across and 2 down.
    EXPECT_EQ(kit::outerSize(&form), QSize(1032, 1540));
    EXPECT_EQ(button->geometry(), QRect(100, 200, 80, 40));
    resizeTo(500, 400);
    EXPECT_EQ(kit::outerSize(&form), QSize(1032, 770));
    EXPECT_EQ(button->geometry(), QRect(100, 100, 80, 20));
}

TEST_F(ResizerTest, NothingHappensBeforeTheCapture) {
    auto* button = form.add<kit::Button>({.name = "Button1", .at = {100, 100, 80, 20}});
    // Without a capture there is no recorded size to form a ratio from, so ResizeControls leaves
    // the button alone and records nothing itself.
    resizeTo(2064, 1540);
    EXPECT_EQ(button->geometry(), QRect(100, 100, 80, 20));
    EXPECT_FALSE(resizer->Captured());
}
