// The registration window as designed: places, bindings, texts, tab order, the
// navigator, the dialog filter, the localizer and the resizer.
#include "db/data_source.h"
#include "kit/db_date_edit.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_memo.h"
#include "kit/db_navigator.h"
#include "kit/db_text.h"
#include "kit/label.h"
#include "kit/open_dialog.h"
#include "kit/panel.h"
#include "kit/scroll_box.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "reg_fixture.h"
#include "widget_look.h"

#include <QToolButton>

namespace {

// Compares the registration window with fixed expectations, first as constructed and not yet
// shown, then open and driven by Tab keys, a language switch and new outer sizes. The design test
// walks kRows and finds each label and control by object name, so a renamed component fails it
// just as a moved one does. The other tests work on the fixture's reg and call open() only once
// their plants, picture or language are in place, since the window is expected to show them from
// the start. Checks on the focused widget first wait until the window is active.
struct Row {
    const char* label;
    // Top left corner only, because the label's size is not checked; the control's place below is
    // a full rectangle of x, y, width and height.
    QPoint labelAt;
    const char* caption;
    const char* control;
    QRect place;
    // Expected DataField of the control. It often differs from the caption, as with "Latinske
    // navn" and Latin, or "Max. højde" and Stoerrelse.
    const char* field;
};

// The field rows of the design: label, its place and text; control, place, field.
const std::vector<Row> kRows{
    {"Label1", {15, 65}, "Plantenavn", "DBEdit1", {15, 80, 336, 21}, "Plantenavn"},
    {"Label14", {360, 65}, "Antal", "DBEdit12", {360, 80, 51, 21}, "Antal"},
    {"Label2", {15, 104}, "Latinske navn", "DBEdit2", {15, 119, 394, 21}, "Latin"},
    {"Label24", {15, 143}, "Plantefamilie", "DBLookupComboBox1", {15, 158, 396, 21}, "Familie"},
    {"Label3", {15, 182}, "Plantetype", "DBLookupComboBox2", {15, 197, 396, 21}, "Plantetype"},
    {"Label11", {15, 221}, "Placering i zudev", "DBEdit4", {15, 236, 394, 21}, "Placering"},
    {"Label6", {15, 260}, "Max. højde", "DBEdit5", {15, 275, 394, 21}, "Stoerrelse"},
    {"Label5", {15, 299}, "Jordbundsforhold", "DBEdit6", {15, 314, 394, 21}, "Jordbund"},
    {"Label4", {15, 338}, "Lysforhold", "DBEdit7", {15, 353, 394, 21}, "Lysforhold"},
    {"Label7", {15, 377}, "Blomster", "DBEdit13", {15, 392, 394, 21}, "Blomster"},
    {"Label23", {15, 416}, "Blomstringsperiode", "DBEdit8", {15, 431, 394, 21}, "Blomstring"},
    {"Label8", {15, 455}, "Plantning", "DBEdit9", {15, 470, 394, 21}, "Plantning"},
    {"Label9", {15, 494}, "Vanding", "DBEdit10", {15, 509, 394, 21}, "Vanding"},
    {"Label10", {15, 533}, "Gødning", "DBEdit11", {15, 548, 396, 21}, "Goedning"},
    {"Label15", {15, 572}, "Plantet", "DBDateEdit1", {15, 587, 121, 21}, "Plantet"},
    {"Label22", {150, 572}, "Pris", "DBEdit20", {150, 587, 116, 21}, "Pris"},
    {"Label20", {290, 572}, "Fjernet", "DBDateEdit2", {290, 587, 121, 21}, "Fjernet"},
    {"Label16", {15, 610}, "Omplantning 1", "DBDateEdit3", {15, 625, 121, 21}, "Omplantning_1"},
    {"Label17", {150, 610}, "Omplantning 2", "DBDateEdit4", {150, 625, 121, 21}, "Omplantning_2"},
    {"Label18", {290, 610}, "Omplantning 3", "DBDateEdit5", {290, 625, 121, 21}, "Omplantning_3"},
    {"Label21", {15, 649}, "Erhvervet fra", "DBEdit19", {15, 664, 394, 21}, "Erhvervet_fra"},
    {"Label12", {435, 425}, "Notater", "DBMemo1", {435, 440, 566, 241}, "Notater"},
};

// Builds its own form instead of calling open(), so nothing done on show, such as restoring a
// stored window size, can alter the design values compared here.
TEST_F(RegFormTest, ControlsStandInTheirDesignPlacesBoundToTheirFields) {
    TRegForm form(source.get());
    EXPECT_EQ(form.objectName(), "RegForm");
    EXPECT_EQ(form.caption(), "Registrering af planter");
    EXPECT_EQ(form.size(), QSize(1016, 734));
    // The mask holds both flags, so the check fails if either a minimize or a maximize button is
    // present.
    EXPECT_FALSE(form.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);

    for (const Row& r : kRows) {
        // Names the control in each failure message, since the rows share the same check lines.
        SCOPED_TRACE(r.control);
        auto* label = form.findComponent<kit::Label>(QString::fromUtf8(r.label));
        // The pointer is used on the next line, so a missing label has to end the test here; a
        // wrong position or text only records a failure and lets the loop go on.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), r.labelAt);
        EXPECT_EQ(label->caption(), QString::fromUtf8(r.caption));
        // The controls are edits, combo boxes, date edits and a memo, so the lookup is untyped and
        // the cast to QWidget gives what they share. A name that is not found ends as null and is
        // caught below.
        auto* control = qobject_cast<QWidget*>(form.findComponent(QString::fromUtf8(r.control)));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), r.place);
        // Reading the field by property name works for all these control classes without a cast to
        // each one.
        EXPECT_EQ(control->property("DataField").toString(), r.field);
    }
    // Goes through the form's own components rather than kRows, so an edit or date edit that has
    // no row must also be bound to PlanteSource.
    for (QObject* c : form.components()) {
        if (auto* edit = qobject_cast<kit::DBEdit*>(c)) {
            EXPECT_EQ(edit->dataSource(), dm->PlanteSource) << edit->objectName().toStdString();
        }
        if (auto* date = qobject_cast<kit::DBDateEdit*>(c)) {
            EXPECT_EQ(date->dataSource(), dm->PlanteSource) << date->objectName().toStdString();
        }
    }
    EXPECT_EQ(form.DBMemo1->dataSource(), dm->PlanteSource);

    EXPECT_EQ(form.GroupBox1->geometry(), QRect(15, 15, 396, 41));
    EXPECT_EQ(form.GroupBox1->caption(), "Plante database");
    EXPECT_EQ(form.DBLookupComboBox3->parentWidget(), form.GroupBox1);
    // Relative to GroupBox1: with the box at (15, 15), the list stands at (25, 30) in the window.
    EXPECT_EQ(form.DBLookupComboBox3->geometry(), QRect(10, 15, 241, 21));
    EXPECT_EQ(form.DBLookupComboBox3->listSource(), dm->NavneSource);
    EXPECT_EQ(form.DBLookupComboBox3->listField(), "Navn;Latin");
    // Both names form the key, so two entries that share a Danish name remain distinct picks.
    EXPECT_EQ(form.DBLookupComboBox3->keyField(), "Navn;Latin");
    // The pick list is bound to no plant field, so choosing an entry leaves the plant alone until
    // SpeedButton1 copies the names.
    EXPECT_EQ(form.DBLookupComboBox3->dataSource(), nullptr);
    EXPECT_EQ(form.DBLookupComboBox3->maxVisibleItems(), 27);
    EXPECT_EQ(form.SpeedButton1->parentWidget(), form.GroupBox1);
    EXPECT_EQ(form.SpeedButton1->geometry(), QRect(265, 11, 121, 24));
    EXPECT_EQ(form.SpeedButton1->caption(), QString::fromUtf8("Indsæt plante"));
    EXPECT_FALSE(form.SpeedButton1->glyph().isNull());
    EXPECT_EQ(form.SpeedButton3->geometry(), QRect(437, 14, 106, 24));
    EXPECT_EQ(form.SpeedButton3->caption(), "Hent billede");
    EXPECT_FALSE(form.SpeedButton3->glyph().isNull());
    EXPECT_EQ(form.SpeedButton2->geometry(), QRect(930, 692, 76, 26));
    EXPECT_EQ(form.SpeedButton2->caption(), "Luk");

    EXPECT_EQ(form.DBLookupComboBox1->listSource(), dm->FamilieSource);
    EXPECT_EQ(form.DBLookupComboBox1->listField(), "Familie");
    EXPECT_EQ(form.DBLookupComboBox2->listSource(), dm->TypeSource);
    EXPECT_EQ(form.DBLookupComboBox2->listField(), "Plantetype");

    EXPECT_EQ(form.DBText1->geometry(), QRect(916, 20, 65, 17));
    EXPECT_EQ(form.DBText1->dataField(), "Regnr");
    EXPECT_EQ(form.DBText1->alignment(), kit::Alignment::RightJustify);
    EXPECT_EQ(form.Label13->pos(), QPoint(983, 19));
    EXPECT_EQ(form.Label13->caption(), ".jpg");
    // The two widgets have different classes, and the braced list needs one element type, hence
    // the casts to QWidget.
    for (const QWidget* navy :
         {static_cast<QWidget*>(form.DBText1), static_cast<QWidget*>(form.Label13)}) {
        EXPECT_TRUE(navy->font().bold());
        EXPECT_EQ(navy->property("FontColor").value<QColor>(), QColor(0, 0, 128));
    }

    EXPECT_EQ(form.ScrollBox1->geometry(), QRect(435, 40, 571, 376));
    // The picture sits in the scroll box's inner client widget, not in the box itself, so it can
    // be larger than the visible 571 by 376 area.
    EXPECT_EQ(form.Image1->parentWidget(), form.ScrollBox1->client());
    EXPECT_EQ(form.Image1->pos(), QPoint(0, 0));

    EXPECT_EQ(form.DBNavigator1->geometry(), QRect(437, 693, 479, 25));
    EXPECT_EQ(form.DBNavigator1->dataSource(), dm->PlanteSource);
    // Requires visibility to equal "is Delete" for each button, so a hidden Delete fails as well
    // as any other button that shows.
    for (int b = 0; b < kit::DBNavigator::kButtonCount; ++b)
        EXPECT_EQ(form.DBNavigator1->isButtonVisible(kit::DBNavigator::Button(b)),
                  b == kit::DBNavigator::Delete);
    EXPECT_EQ(form.DBNavigator1->hint(), "Slet denne plante");
    EXPECT_EQ(form.DBNavigator1->button(kit::DBNavigator::Delete)->toolTip(), "Slet");

    EXPECT_EQ(form.OpenDialog1->qtFilter(), "Billede (*.jpg)");
    EXPECT_EQ(form.QFormLocalizer1->PropNames(), (QStringList{"Caption", "Hint"}));
    EXPECT_EQ(form.QFormLocalizer1->Source(), source.get());
    EXPECT_TRUE(form.FormResizer1->ResizeFonts());
    EXPECT_EQ(form.FormResizer1->MinFontSize(), 8);
    EXPECT_EQ(form.FormResizer1->MaxFontSize(), 48);
    // The resizer must already hold its base size before the window is shown. That base is the
    // outer size: 1032 by 770 is the 1016 by 734 client area plus 16 and 36 for the frame.
    EXPECT_TRUE(form.FormResizer1->Captured());
    EXPECT_EQ(form.FormResizer1->OriginalWidth(), 1032);
    EXPECT_EQ(form.FormResizer1->OriginalHeight(), 770);
}

TEST_F(RegFormTest, ShowsTheNumberAndPutsTheFocusIntoTheName) {
    // The plant added last is the current one, so the window is expected to show number 2 and
    // "Lilje".
    addPlants({"Rose", "Lilje"});
    open();
    QApplication::setActiveWindow(reg.get());
    // Qt reports a focus widget only for the active window, so the focus check at the end would be
    // meaningless without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(reg.get()));
    EXPECT_EQ(reg->DBText1->text(), "2");
    EXPECT_EQ(reg->DBEdit1->text(), "Lilje");
    EXPECT_EQ(QApplication::focusWidget(), reg->DBEdit1);
}

// The design's order, with its three buttons where a keyboard user looks for
// them: "Hent billede" after the picture, "Indsæt plante" after the pick list it
// copies from, "Luk" last.
TEST_F(RegFormTest, TabMovesThroughTheFieldsAndButtonsInTheDesignOrder) {
    addPlants({"Rose"});
    open();
    // The order follows the layout, not the numbers in the names: DBEdit12 comes second. For the
    // navigator the stop is its Delete button, not the navigator widget.
    const QList<QWidget*> expected{
        reg->DBEdit1,           reg->DBEdit12,
        reg->DBEdit2,           reg->DBLookupComboBox1,
        reg->DBLookupComboBox2, reg->DBEdit4,
        reg->DBEdit5,           reg->DBEdit6,
        reg->DBEdit7,           reg->DBEdit13,
        reg->DBEdit8,           reg->DBEdit9,
        reg->DBEdit10,          reg->DBEdit11,
        reg->DBDateEdit1,       reg->DBEdit20,
        reg->DBDateEdit2,       reg->DBDateEdit3,
        reg->DBDateEdit4,       reg->DBDateEdit5,
        reg->DBEdit19,          reg->DBMemo1,
        reg->ScrollBox1,        reg->SpeedButton3,
        reg->SpeedButton4,      reg->DBLookupComboBox3,
        reg->SpeedButton1,      reg->DBNavigator1->button(kit::DBNavigator::Delete),
        reg->SpeedButton2};
    const QList<QWidget*> stops = testing_support::tabStops(reg.get(), reg->DBEdit1);
    // Prints the names of the stops found, because a failed comparison of widget pointers would
    // otherwise show little more than addresses.
    EXPECT_EQ(stops, expected) << testing_support::widgetNames(stops).toStdString();
}

// In the notes Tab types a tab; Ctrl+Tab and Ctrl+Shift+Tab leave them for the
// next and previous stops of the window, as the notes' hint says.
TEST_F(RegFormTest, CtrlTabLeavesTheNotesBothWays) {
    addPlants({"Rose"});
    open();
    reg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(reg.get()));
    EXPECT_TRUE(reg->DBMemo1->hint().contains("Ctrl+Tab"));
    // Filled after open(), because the entries hold pointers to widgets of the window just
    // created.
    const struct {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        QWidget* reached;
    } cases[] = {
        {"Ctrl+Tab", Qt::ControlModifier, reg->ScrollBox1},
        {"Ctrl+Shift+Tab", Qt::ControlModifier | Qt::ShiftModifier, reg->DBEdit19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass ends with the focus on another control, so the notes must take it back before
        // the next one.
        reg->DBMemo1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(reg->DBMemo1, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), reg->DBMemo1);
        QTest::keyClick(reg->DBMemo1, Qt::Key_Tab, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.reached);
    }
    // One tab from the plain Tab of each pass; the Ctrl combinations moved the focus and must not
    // have added any.
    EXPECT_EQ(reg->DBMemo1->toPlainText(), "\t\t");
    // The typed tabs are an unsaved change to the plant, dropped here so that it is not left
    // pending.
    plants().cancel();
}

// A language file translates the window's captions and hints from the start.
TEST_F(RegFormTest, TheActiveLanguageTranslatesCaptionsAndHints) {
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(testing_support::makeFolder("program"));
    QFile english("English.lng");
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    // The section is the form's object name. A bare key addresses the form itself, a dotted one a
    // component. SpeedButton3 is left out on purpose, to show that a caption without a translation
    // keeps its Danish text.
    english.write("[RegForm]\r\n"
                  "Caption=\"Plant registration\"\r\n"
                  "SpeedButton2.Caption=\"Close\"\r\n"
                  "DBNavigator1.Hint=\"Delete this plant\"\r\n");
    // Closing flushes the buffered text to disk, which must happen before the language is
    // activated.
    english.close();
    source->SetActiveLanguage(0);

    open();
    EXPECT_EQ(reg->caption(), "Plant registration");
    EXPECT_EQ(reg->SpeedButton2->caption(), "Close");
    EXPECT_EQ(reg->DBNavigator1->hint(), "Delete this plant");
    EXPECT_EQ(reg->SpeedButton3->caption(), "Hent billede");
    // Index -1 selects no language file, and the window, still open, must return to its design
    // texts.
    source->SetActiveLanguage(-1);
    EXPECT_EQ(reg->SpeedButton2->caption(), "Luk");
    QDir::setCurrent(previous);
}

// The controls scale with the window; the picture keeps its own size.
TEST_F(RegFormTest, ResizingScalesTheControlsButNotThePicture) {
    addPlants({"Rose"});
    // Written before open() so that the window finds it for plant 1. At 800 by 600 it is larger
    // than the scroll box, so wrongly scaling or fitting it would show in its size.
    writePicture(plantPicture(1), QSize(800, 600), Qt::darkGreen);
    open();
    // Opening restores a size from the settings, so the design size is set explicitly to start
    // from a factor of 1.
    kit::setOuterSize(reg.get(), QSize(1032, 770));
    EXPECT_EQ(reg->DBEdit1->geometry(), QRect(15, 80, 336, 21));
    kit::setOuterSize(reg.get(), QSize(1290, 963));
    QApplication::processEvents();
    // The factors come from the outer size: 1290 / 1032 = 1.25 across and 963 / 770, about 1.2506,
    // down. So x 15 becomes 18.75, rounded to 19, y 80 becomes 100, width 336 becomes 420, and
    // height 21 becomes 26.26, rounded to 26.
    EXPECT_EQ(reg->DBEdit1->geometry(), QRect(19, 100, 420, 26));
    EXPECT_GT(reg->DBEdit1->font().pointSize(), 8);
    EXPECT_EQ(reg->Image1->size(), QSize(800, 600));
    EXPECT_EQ(reg->ScrollBox1->client()->size(), QSize(800, 600));
    // Going back must give the exact design rectangle again, so the rounding of the larger size
    // may not leave the controls shifted.
    kit::setOuterSize(reg.get(), QSize(1032, 770));
    EXPECT_EQ(reg->DBEdit1->geometry(), QRect(15, 80, 336, 21));
    EXPECT_EQ(reg->Image1->size(), QSize(800, 600));
}

} // namespace
