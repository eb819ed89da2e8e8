// Plain controls: date edit, radio buttons, docking, menus, pictures, fonts.
#include "kit/buttons.h"
#include "kit/date_edit.h"
#include "kit/db_navigator.h"
#include "kit/fonts.h"
#include "kit/form.h"
#include "kit/handlers.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/menu.h"
#include "kit/panel.h"
#include "kit/scroll_box.h"
#include "kit/status_bar.h"
#include "kit/testing/scripted_dialogs.h"
#include "test_home.h"

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DateEditControl, EmptyAndIncompleteDatesReadAsNoDate) {
    kit::DateEdit edit;
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_FALSE(edit.date().isValid());

    const QString format = kit::DateEdit::dateFormat();
    EXPECT_TRUE(format.contains("yyyy"));
    const QDate april(2010, 4, 5);
    const QString full = april.toString(format);

    // The first five characters are the two leading fields with their separator, for example
    // "05.04" of "05.04.2010". The edit is then neither empty nor a date, and callers need
    // isEmpty() and date() together to tell this from a blank field.
    QTest::keyClicks(&edit, full.left(5)); // day and month only
    EXPECT_FALSE(edit.isEmpty());
    EXPECT_FALSE(edit.date().isValid());
    QTest::keyClicks(&edit, full.mid(5));
    EXPECT_EQ(edit.date(), april);

    edit.setDate(QDate());
    EXPECT_TRUE(edit.isEmpty());
    QString impossible = format;
    // Gives 31 February 2020, in whatever order the locale has the fields: the places are filled,
    // but there is no such day.
    impossible.replace("dd", "31").replace("MM", "02").replace("yyyy", "2020");
    edit.setText(impossible);
    EXPECT_FALSE(edit.isEmpty());
    EXPECT_FALSE(edit.date().isValid()); // a day that does not exist
}

TEST(DateEditControl, ChangeSignalFollowsEveryTextChange) {
    kit::DateEdit edit;
    QSignalSpy changed(&edit, &kit::DateEdit::changed);
    edit.setDate(QDate(2024, 3, 1));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    edit.setDate(QDate());
    // One signal for each of the three steps: setting a date, deleting a character and clearing. A
    // setDate() that went through an empty text first would count more.
    EXPECT_EQ(changed.count(), 3);
}

// A click anywhere in an empty date starts the typing at its first place; in a
// date that holds digits the click places the cursor as usual.
TEST(DateEditControl, AClickIntoAnEmptyDateTypesFromItsFirstPlace) {
    kit::DateEdit edit;
    edit.resize(121, 21);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    const QDate removed(2025, 12, 31);
    // Digits alone, for example "31122025", so the edit has to supply the separators. If typing
    // started at a later place, the digits would land in the wrong fields and give another date or
    // none.
    const QString typed =
        removed.toString(kit::DateEdit::dateFormat()).remove(u'.').remove(u'-').remove(u'/');
    // Spread over the edit's width of 121, from the first place to the space behind the text.
    for (const int x : {3, 30, 60, 100}) {
        // Each round ends with a full date, so the edit is emptied again before the next click.
        edit.setDate(QDate());
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(x, 10));
        EXPECT_EQ(edit.cursorPosition(), 0) << "click at " << x;
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.date(), removed) << "click at " << x;
    }
    // The edit still holds the date from the last round, so the same click at 100 now moves the
    // cursor into the text.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_GT(edit.cursorPosition(), 0);
}

TEST(DateEditControl, UsesTheLocaleShortFormWithAFourDigitYear) {
    const QString format = kit::DateEdit::dateFormat();
    QString danish = QLocale().dateFormat(QLocale::ShortFormat);
    EXPECT_EQ(format.count(u'y'), 4);
    // Index 2 is the first separator when the format starts with a two-letter field, as in
    // "dd-MM-yyyy".
    EXPECT_EQ(format.at(2), danish.at(2)); // the locale's separator
    // Eight digits and two separators: the 5th of April is written with leading zeros, so the
    // length does not change with the date.
    EXPECT_EQ(QDate(2010, 4, 5).toString(format).size(), 10);
}

TEST(RadioButtonControl, CanBeUncheckedSoThatNoneIsSelected) {
    // The common parent makes the two buttons one group. It is declared first and so destroyed
    // last; the other way round it would delete children that live on the stack.
    QWidget box;
    kit::RadioButton planned(&box), finished(&box);
    QSignalSpy clicks(&planned, &kit::RadioButton::clicked);
    planned.setChecked(true);
    EXPECT_TRUE(planned.isChecked());
    finished.setChecked(true);
    EXPECT_FALSE(planned.isChecked()); // still one group
    // A plain QRadioButton in such a group stays checked when its own mark is taken away, so the
    // kit's button has to do more to leave the group with none selected.
    finished.setChecked(false);
    EXPECT_FALSE(finished.isChecked());
    EXPECT_FALSE(planned.isChecked());
    EXPECT_EQ(clicks.count(), 0); // setting is not clicking
    planned.click();
    EXPECT_TRUE(planned.isChecked());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Docking, PanelsShareTheParentInTheDesignOrder) {
    kit::Form form;
    form.setClientSize(433, 446);
    auto* left = form.add<kit::Panel>({.name = "Panel1", .at = {0, 0, 216, 100}});
    auto* next = form.add<kit::Panel>({.name = "Panel2", .at = {216, 0, 216, 100}});
    auto* bottom = form.add<kit::Panel>({.name = "BottomPanel", .at = {0, 0, 50, 24}});
    left->setAlign(kit::Align::Left);
    next->setAlign(kit::Align::Left);
    // Docked last, but it still gets the full width of 433 before the left panels share the rest:
    // they end at 446 - 24 = 422. Its own width of 50 is given up, its height of 24 kept.
    bottom->setAlign(kit::Align::Bottom);
    auto* fill = form.add<kit::Image>({.name = "Image3", .in = left});
    fill->setAlign(kit::Align::Client);

    EXPECT_EQ(bottom->geometry(), QRect(0, 422, 433, 24));
    EXPECT_EQ(left->geometry(), QRect(0, 0, 216, 422));
    EXPECT_EQ(next->geometry(), QRect(216, 0, 216, 422));
    // The image fills the inside of the panel's frame, not the whole panel.
    EXPECT_EQ(fill->geometry(), left->contentsRect());

    form.setClientSize(600, 500); // the panels keep their width
    form.show();
    EXPECT_EQ(left->geometry(), QRect(0, 0, 216, 476));
    EXPECT_EQ(next->geometry(), QRect(216, 0, 216, 476));
    EXPECT_EQ(bottom->geometry(), QRect(0, 476, 600, 24));

    // Docking decides the height, so the 10 is overruled by 500 - 24 = 476. The width of 300 stays
    // and pushes the next panel from 216 to 300.
    left->setGeometry(0, 0, 300, 10); // a resizer scaling a docked panel
    EXPECT_EQ(left->geometry(), QRect(0, 0, 300, 476));
    EXPECT_EQ(next->geometry().left(), 300);
}

TEST(Anchoring, ControlsKeepTheirDistanceToTheEdgesTheyAreAnchoredTo) {
    kit::Form about;
    // The distances come from this size: the button ends at 216 + 73 = 289, 8 from the right edge,
    // and at 288 + 23 = 311, 10 from the bottom.
    about.setClientSize(297, 321);
    auto* name = about.add<kit::Label>({.name = "lblAppName", .at = {64, 8}, .text = "Verdalo"});
    auto* line = about.add<kit::Bevel>({.name = "bvlSep", .at = {8, 216, 281, 2}});
    auto* ok = about.add<kit::Button>({.name = "btnOk", .at = {216, 288, 73, 23}, .text = "OK"});
    name->setAnchors(kit::AnchorTop | kit::AnchorRight);
    line->setShape(kit::Bevel::Shape::TopLine);
    // Anchored on both sides, the line stretches from 281 to 333 when the window grows by 52,
    // while the bottom anchor moves it from 216 to 226. The label and the button have no left
    // anchor, so they move and keep their size.
    line->setAnchors(kit::AnchorLeft | kit::AnchorRight | kit::AnchorBottom);
    ok->setAnchors(kit::AnchorRight | kit::AnchorBottom);
    // setProperty() returns true just for a declared property that accepts the value. For an
    // unknown name it would store a dynamic property and return false.
    EXPECT_TRUE(ok->setProperty(
        "Anchors", QVariant::fromValue(kit::Anchors(kit::AnchorRight | kit::AnchorBottom))));

    about.setClientSize(297 + 52, 321 + 10); // grown to fit a wider picture, before it shows
    EXPECT_EQ(name->pos(), QPoint(64 + 52, 8));
    EXPECT_EQ(line->geometry(), QRect(8, 226, 281 + 52, 2));
    EXPECT_EQ(ok->geometry(), QRect(216 + 52, 298, 73, 23));
    about.show();
    // Uses the ordinary QWidget::resize() instead of setClientSize(); returning to the first size
    // must give the first positions, with no drift.
    about.resize(297, 321); // and back, while shown
    EXPECT_EQ(ok->geometry(), QRect(216, 288, 73, 23));
    EXPECT_EQ(line->width(), 281);
}

TEST(MenuItems, RadioEntriesOfAGroupShowOneMark) {
    kit::MainMenu menu;
    kit::MenuItem language, dansk, english, fixed;
    menu.addItem(&language);
    for (kit::MenuItem* item : {&dansk, &english}) {
        item->setRadioItem(true);
        item->setGroupIndex(1);
    }
    language.addItem(&dansk);
    language.addItem(&english);
    // Inserted last but placed at index 0, ahead of the two radio entries.
    language.insertItem(0, &fixed); // at the top
    EXPECT_EQ(language.item(0), &fixed);

    QSignalSpy clicked(&english, &kit::MenuItem::clicked);
    dansk.setChecked(true);
    english.trigger(); // AutoCheck off: the click alone moves no mark
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(dansk.checked());
    // Both checked() and isChecked() are asked, here and below, so that the kit's answer and Qt's
    // cannot drift apart.
    EXPECT_FALSE(english.checked());
    EXPECT_FALSE(english.isChecked());
    // Marking one entry takes the mark from the other of the same group index.
    english.setChecked(true); // as the handler does
    EXPECT_FALSE(dansk.checked());
    EXPECT_FALSE(dansk.isChecked());
    EXPECT_TRUE(english.isChecked());

    fixed.setCaption("-");
    EXPECT_TRUE(fixed.isSeparator());
}

// A "-" entry is drawn as a bare separator line, exactly like Qt's own, with no
// stray "-" beside it; its caption stays "-" for the language files.
TEST(MenuItems, ASeparatorShowsOnlyItsLine) {
    kit::MenuItem functions, definitions, separator, quit;
    definitions.setCaption("Definitioner");
    separator.setCaption("-");
    quit.setCaption("Afslut");
    for (kit::MenuItem* item : {&definitions, &separator, &quit})
        functions.addItem(item);
    // A menu made by Qt itself with the same entries serves as the pattern to compare with.
    QMenu plain;
    plain.addAction("Definitioner");
    plain.addSeparator();
    plain.addAction("Afslut");
    QMenu* ours = functions.menu();
    ASSERT_NE(ours, nullptr);
    // Both menus get the same size before they are drawn, because images of different sizes do not
    // compare as equal.
    ours->resize(plain.sizeHint());
    plain.resize(plain.sizeHint());
    EXPECT_EQ(ours->sizeHint(), plain.sizeHint());
    EXPECT_EQ(ours->grab().toImage(), plain.grab().toImage());
    EXPECT_EQ(separator.caption(), "-");
    EXPECT_TRUE(separator.isSeparator());
}

TEST(Pictures, ShownAtTheirOwnSizeWithScrollBarsAndFailuresNamed) {
    // Catches the message boxes for this test; without it the failed load below would open a real
    // one and wait for a click.
    kit::testing::ScriptedDialogsScope dialogs;
    const QString folder = testing_support::makeFolder("pictures");
    QImage big(900, 700, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    ASSERT_TRUE(big.save(folder + "/Plante12.jpg", "JPEG"));

    kit::Form form;
    form.setClientSize(700, 500);
    auto* box = form.add<kit::ScrollBox>({.name = "ScrollBox1", .at = {10, 10, 571, 376}});
    // Placed without a size: the image takes the size of the picture it loads, and at 900 × 700
    // that is more than the box of 571 × 376, hence the scroll bars.
    auto* image = form.add<kit::Image>({.name = "Image1", .in = box});
    form.show();
    image->loadFromFile(folder + "/Plante12.jpg");
    EXPECT_EQ(image->size(), QSize(900, 700));
    EXPECT_EQ(image->pos(), QPoint(0, 0));
    EXPECT_EQ(box->client()->size(), QSize(900, 700));
    EXPECT_TRUE(box->horizontalScrollBar()->maximum() > 0);

    QSignalSpy clicks(image, &kit::Image::clicked);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);

    // No file of this name was written. runHandler() turns the failure into a message and returns
    // false, so the test goes on and can look at the text.
    const bool loaded = kit::runHandler([&] { image->loadFromFile(folder + "/Plante13.jpg"); });
    EXPECT_FALSE(loaded);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.contains("Plante13.jpg"));
    EXPECT_EQ(image->size(), QSize(900, 700)); // the previous picture stays
}

TEST(Fonts, DesignFamiliesMapToThisDesktop) {
    EXPECT_EQ(kit::mappedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(kit::mappedFamily("Times New Roman"), "Liberation Serif");
    // A point is 1/72 inch and the conversion counts 96 pixels to the inch, so 96 pixels give 72
    // points, 16 give 12, and 13 give 9.75, rounded to 10.
    const QFont title = kit::designFont("Times New Roman", kit::pixelsToPoints(96), kit::Bold);
    EXPECT_EQ(title.pointSize(), 72);
    EXPECT_TRUE(title.bold());
    // QFontInfo names the font really used, not the one asked for, so this fails on a machine
    // where Liberation Serif is not installed.
    EXPECT_EQ(QFontInfo(title).family(), "Liberation Serif");
    EXPECT_EQ(kit::pixelsToPoints(16), 12);
    EXPECT_EQ(kit::pixelsToPoints(13), 10);
    kit::Form form;
    EXPECT_EQ(form.font().pointSize(), 8); // "MS Sans Serif" 8 pt
}

TEST(ShadowLabelControl, FitsTextAndShadow) {
    kit::ShadowLabel title;
    title.setFont(kit::designFont("Times New Roman", 72, kit::Bold));
    title.setShadowSize(3);
    title.setCaption("Verdalo");
    const QFontMetrics metrics(title.font());
    // The label takes its size from font, shadow and caption by itself; nothing in the test
    // resizes it.
    EXPECT_EQ(title.size(), title.sizeHint());
    EXPECT_GE(title.width(), metrics.horizontalAdvance("Verdalo"));
    EXPECT_GE(title.height(), metrics.height() + 3);
    // Though it shows text, it is not counted among the kit's labels.
    EXPECT_FALSE(kit::isLabel(&title));
}

TEST(SpeedButtonControl, PictureAboveOrBesideTheCaption) {
    kit::SpeedButton button;
    button.setCaption("Planteoversigt");
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextOnly);
    QPixmap glyph(32, 32);
    glyph.fill(Qt::green);
    button.setGlyph(glyph);
    // Setting a picture is enough to move from text alone to picture and text side by side; the
    // layout is chosen separately afterwards.
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    button.setLayout(kit::SpeedButton::Layout::GlyphTop);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The icon size follows the picture, so it is not scaled to the style's default.
    EXPECT_EQ(button.iconSize(), QSize(32, 32));
}

TEST(StatusBarControl, ShowsOnePlainTextAtTheBottom) {
    kit::Form form;
    form.setClientSize(392, 490);
    // Given neither place nor alignment, the bar docks itself at the bottom over the full width:
    // 490 - 19 = 471 is its top.
    auto* bar = form.add<kit::StatusBar>({.name = "StatusBar1"});
    bar->setSimplePanel(true);
    bar->setSimpleText("Klar til trin 1");
    EXPECT_EQ(bar->geometry(), QRect(0, 471, 392, 19));
    EXPECT_EQ(bar->simpleText(), "Klar til trin 1");
}

TEST(NavigatorLayout, ChosenButtonsShareTheWidth) {
    kit::DBNavigator navigator;
    navigator.resize(479, 25);
    navigator.show();
    navigator.setVisibleButtons({kit::DBNavigator::Delete});
    // A single visible button takes the whole width of 479.
    EXPECT_EQ(navigator.button(kit::DBNavigator::Delete)->geometry(), QRect(0, 0, 479, 25));
    EXPECT_TRUE(navigator.button(kit::DBNavigator::First)->isHidden());
    navigator.setVisibleButtons(
        {kit::DBNavigator::Insert, kit::DBNavigator::Delete, kit::DBNavigator::Post});
    // Resized after the choice, so the shares are worked out anew: 216 / 3 = 72 for each, and
    // Post, third in the row, starts at 2 × 72 = 144.
    navigator.resize(216, 25);
    EXPECT_EQ(navigator.button(kit::DBNavigator::Insert)->geometry(), QRect(0, 0, 72, 25));
    EXPECT_EQ(navigator.button(kit::DBNavigator::Post)->geometry(), QRect(144, 0, 72, 25));
}

} // namespace
