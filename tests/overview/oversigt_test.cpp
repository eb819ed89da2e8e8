// The overview window as a user drives it: searching as one types with Enter for
// the next plant, selecting a family, a type or a planting period, "Vis alle",
// the count text, and the registration window opened on a double-click.
#include "kit/db_edit.h"
#include "oversigt_fixture.h"
#include "overview/easy_find.h"
#include "overview/easy_find_column.h"
#include "plants/reg_form.h"
#include "report/preview_window.h"
#include "report_pages.h"

namespace {

using kit::MessageIcon;

const QString kNoInitialFind = QStringLiteral("No initial Find/Locate done first");

// Families, types and planting days of a small garden.
class Selections : public OversigtTest {
protected:
    // The base class has to run first, since it sets up the tables filled here. The plants are
    // chosen for the edges: two share a planting day, Kejserkrone has none, and Olies rose was
    // planted on the last day of 2020.
    void SetUp() override {
        OversigtTest::SetUp();
        addToList(*dm->FamilieTable, "Familie", {"Rosaceae", "Liliaceae", "Ole's"});
        addToList(*dm->TypeTable, "Plantetype", {"Busk", "Staude"});
        addPlants({
            {"Hunderose", "Rosa canina", "Rosaceae", "Busk", QDate(2021, 4, 5)},
            {"Lilje", "Lilium candidum", "Liliaceae", "Staude", QDate(2021, 4, 5)},
            {"Æblerose", "Rosa rugosa", "Rosaceae", "Busk", QDate(2021, 5, 1)},
            {"Kejserkrone", "Fritillaria imperialis", "Liliaceae", "Staude"},
            {"Olies rose", "Rosa x alba", "Ole's", "Busk", QDate(2020, 12, 31)},
        });
    }

    // The names stand in the order in which the plants are added, and the list comparisons depend
    // on that order.
    const QStringList everyPlant{"Hunderose", "Lilje", "Æblerose", "Kejserkrone", "Olies rose"};

    // What the selection controls show.
    struct Shown {
        QString family;
        QString type;
        QString from;
        QString to;
        bool all;
        bool operator==(const Shown&) const = default;
        // GoogleTest prints a failed comparison through this operator, so the message shows the
        // texts in the controls.
        friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
            return out << "{" << s.family.toStdString() << ", " << s.type.toStdString() << ", "
                       << s.from.toStdString() << ", " << s.to.toStdString() << ", " << s.all
                       << "}";
        }
    };
    // A date edit is asked whether it is empty before its text is read, because an empty one still
    // shows the separators of its format. Both cases would otherwise not compare equal to an empty
    // string.
    Shown shown() const {
        return {form->DBLookupComboBox1->currentText(), form->DBLookupComboBox2->currentText(),
                form->DateEdit1->isEmpty() ? QString() : form->DateEdit1->text(),
                form->DateEdit2->isEmpty() ? QString() : form->DateEdit2->text(),
                form->RadioButton1->isChecked()};
    }
    // The expected text uses the date edit's own format, so the tests do not depend on how dates
    // are written on the machine.
    static QString dateText(const QDate& date) {
        return date.toString(kit::DateEdit::dateFormat());
    }
    // Leaves the start date by the keyboard, for the end date.
    void leaveStartDate() { QTest::keyClick(form->DateEdit1, Qt::Key_Tab); }
};

// Each choice replaces the one before and is not combined with it. The selections follow one
// another in the same window, so every step also checks that the earlier control was emptied.
TEST_F(Selections, AFamilyThenATypeReplacingIt) {
    open();
    EXPECT_EQ(shown(), (Shown{"", "", "", "", true}));

    choose(form->DBLookupComboBox1, "Rosaceae");
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Æblerose"}));
    EXPECT_EQ(count(), "I alt 2 planter");
    EXPECT_EQ(shown(), (Shown{"Rosaceae", "", "", "", false}));

    choose(form->DBLookupComboBox2, "Staude");
    // If the type were combined with the family chosen before, the grid would be empty, since no
    // plant of Rosaceae is a "Staude".
    EXPECT_EQ(shownNames(), QStringList({"Lilje", "Kejserkrone"}));
    EXPECT_EQ(count(), "I alt 2 planter");
    EXPECT_EQ(shown(), (Shown{"", "Staude", "", "", false}));

    // A name with an apostrophe selects exactly its plants.
    choose(form->DBLookupComboBox1, "Ole's");
    // Text in a filter stands between apostrophes, as in Familie = 'Rosaceae', so the one inside
    // this name must not be taken for the end of the value.
    EXPECT_EQ(shownNames(), QStringList({"Olies rose"}));
    EXPECT_EQ(count(), "I alt 1 planter");
    EXPECT_EQ(shown(), (Shown{"Ole's", "", "", "", false}));
}

// The two date edits act at different moments. The start date selects only when it is left, while
// the end date selects as soon as its content changes.
TEST_F(Selections, LeavingTheStartDateSelectsThatDayAndTheEndDateWidensOrEmptiesThePeriod) {
    open();
    typeDate(form->DateEdit1, QDate(2021, 4, 5));
    EXPECT_EQ(shownNames(), everyPlant); // typing the start date selects nothing yet
    // Leaving the start date copies it to the end date, which gives a period of one day: the two
    // plants of 5 April.
    leaveStartDate();
    EXPECT_EQ(form->DateEdit2->text(), dateText(QDate(2021, 4, 5)));
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Lilje"}));
    EXPECT_EQ(count(), "I alt 2 planter");
    EXPECT_EQ(shown(), (Shown{"", "", dateText({2021, 4, 5}), dateText({2021, 4, 5}), false}));

    typeDate(form->DateEdit2, QDate(2021, 5, 1)); // both days belong to the period
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Lilje", "Æblerose"}));
    EXPECT_EQ(count(), "I alt 3 planter");

    typeDate(form->DateEdit2, QDate(2021, 4, 4)); // before the start
    // No day is both on or after 5 April and on or before 4 April, so the reversed period gives an
    // empty list and not an error.
    EXPECT_EQ(shownNames(), QStringList());
    EXPECT_EQ(count(), "I alt 0 planter");

    // An empty start date stands for the null date: every planted plant up to the
    // end, and never one without a planting date.
    eraseDate(form->DateEdit1);
    typeDate(form->DateEdit2, QDate(2099, 12, 31));
    // Olies rose from 2020 comes in because there is no lower limit any more. Kejserkrone stays
    // out even with an end in 2099, because it has no date to compare.
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Lilje", "Æblerose", "Olies rose"}));
}

TEST_F(Selections, AnIncompleteEndDateShowsNothingUntilItIsComplete) {
    open();
    typeDate(form->DateEdit1, QDate(2021, 1, 1));
    eraseDate(form->DateEdit2);
    // Typed digits go in at the cursor, so it is put at the start of the emptied edit.
    form->DateEdit2->setCursorPosition(0);
    // Seven digits give 31.12.202, which lacks the last digit of the year. The eighth completes
    // 31.12.2021, and the period from 1 January then holds three plants; Olies rose is a day too
    // early.
    QTest::keyClicks(form->DateEdit2, "3112202");
    EXPECT_EQ(shownNames(), QStringList());
    EXPECT_EQ(count(), "I alt 0 planter");
    QTest::keyClicks(form->DateEdit2, "1");
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Lilje", "Æblerose"}));
}

TEST_F(Selections, LeavingAnEmptyStartDateEmptiesTheEndDate) {
    open();
    typeDate(form->DateEdit2, QDate(2021, 5, 1));
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Lilje", "Æblerose", "Olies rose"}));

    // Focus has to enter the start date before Tab can leave it. Leaving copies its emptiness over
    // the end date, and that change makes a new selection.
    clickInto(form->DateEdit1);
    leaveStartDate();
    EXPECT_TRUE(form->DateEdit2->isEmpty());
    EXPECT_EQ(shownNames(), QStringList()); // the null date's own period
    EXPECT_EQ(count(), "I alt 0 planter");

    // With the end date empty already, nothing changes: the family stays selected.
    choose(form->DBLookupComboBox1, "Rosaceae");
    clickInto(form->DateEdit1);
    leaveStartDate();
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Æblerose"}));
    EXPECT_EQ(shown(), (Shown{"Rosaceae", "", "", "", false}));
}

TEST_F(Selections, VisAlleAfterEachSelectionShowsEveryPlantAndEmptiesTheControls) {
    open();
    // Each entry holds one way of selecting, run by the loop in the same window. A pass starts
    // from the full list that the click on "Vis alle" left behind in the pass before.
    const std::vector<std::pair<const char*, std::function<void()>>> selections{
        {"family", [&] { choose(form->DBLookupComboBox1, "Liliaceae"); }},
        {"type", [&] { choose(form->DBLookupComboBox2, "Busk"); }},
        {"period",
         [&] {
             typeDate(form->DateEdit1, QDate(2021, 5, 1));
             leaveStartDate();
         }},
    };
    for (const auto& [what, select] : selections) {
        SCOPED_TRACE(what);
        select();
        // Without this check a selection that did nothing would let the rest pass, since every
        // plant would be shown anyway.
        ASSERT_NE(shownNames(), everyPlant);
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton);

        EXPECT_EQ(shownNames(), everyPlant);
        EXPECT_EQ(count(), "I alt 5 planter");
        EXPECT_EQ(shown(), (Shown{"", "", "", "", true}));
        // The filter has to be switched off, not merely let every plant through.
        EXPECT_FALSE(plants().filtered());
    }
}

// Entering a search edit switches every kind of selection off, and the controls and
// the count follow: the window, its count and the printed list agree.
TEST_F(Selections, EnteringASearchEditShowsEveryPlantAndEmptiesTheSelection) {
    open();
    const std::vector<std::pair<const char*, std::function<void()>>> selections{
        {"family", [&] { choose(form->DBLookupComboBox1, "Rosaceae"); }},
        {"type", [&] { choose(form->DBLookupComboBox2, "Staude"); }},
        {"period",
         [&] {
             typeDate(form->DateEdit1, QDate(2021, 4, 5));
             leaveStartDate();
         }},
    };
    for (kit::Edit* edit : {form->Edit1, form->Edit2}) {
        for (const auto& [what, select] : selections) {
            SCOPED_TRACE(edit->objectName().toStdString() + " after " + what);
            clickInto(form->DBGrid1);
            select();
            ASSERT_EQ(shownNames().size(), 2);
            clickInto(edit);
            EXPECT_EQ(shownNames(), everyPlant);
            EXPECT_EQ(count(), "I alt 5 planter");
            EXPECT_EQ(shown(), (Shown{"", "", "", "", true}));

            report::Document printed;
            onModal([&printed](QWidget* modal) {
                auto* preview = qobject_cast<report::PreviewWindow*>(modal);
                ASSERT_NE(preview, nullptr);
                printed = preview->document();
                preview->close();
            });
            QTest::mouseClick(form->Button2, Qt::LeftButton);
            ASSERT_EQ(printed.pages.size(), 1u);
            EXPECT_EQ(testing_support::texts(printed.pages[0], "QRDBText1").size(), 5);
            EXPECT_TRUE(testing_support::runsOf(printed.pages[0], "QRLabel3").empty());
        }
    }
}

// The first focus of the window enters the plant-name search after the show step:
// with nothing selected it leaves the count in the language the show step chose.
TEST_F(Selections, EnteringASearchEditWithNothingSelectedKeepsTheCount) {
    source->SetActiveLanguage(3);
    open();
    ASSERT_EQ(count(), "In alles 5 Pflanzen");
    clickInto(form->Edit2);
    clickInto(form->Edit1);
    EXPECT_EQ(count(), "In alles 5 Pflanzen");
}

TEST_F(Selections, TheSelectionOutlivesTheWindowUntilItIsShownAgain) {
    open();
    choose(form->DBLookupComboBox2, "Busk");
    form->close();
    form.reset();
    // The names can still be read without the window because the filter sits on the data module's
    // table, which outlives it. Opening the window again clears it.
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Æblerose", "Olies rose"}));

    open();
    EXPECT_EQ(shownNames(), everyPlant);
    EXPECT_EQ(count(), "I alt 5 planter");
}

TEST_F(Selections, TheCountOnShowFollowsTheLanguageAndEverySelectionWritesItInDanish) {
    // Of these values only 3 gives the German text on opening. The others, with -1 for no
    // language, give the Danish one.
    const std::vector<std::pair<int, QString>> cases{
        {-1, "I alt 5 planter"}, {0, "I alt 5 planter"},     {1, "I alt 5 planter"},
        {2, "I alt 5 planter"},  {3, "In alles 5 Pflanzen"},
    };
    for (const auto& [language, onShow] : cases) {
        SCOPED_TRACE(language);
        source->SetActiveLanguage(language);
        open();
        EXPECT_EQ(count(), onShow);
        choose(form->DBLookupComboBox1, "Liliaceae");
        // Under language 3 the count changes from German to Danish here, because a selection
        // writes its text without regard to the language.
        EXPECT_EQ(count(), "I alt 2 planter");
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
        EXPECT_EQ(count(), "I alt 5 planter");
        // The window is destroyed so that the next pass opens a new one, as the text under test is
        // written on showing.
        form.reset();
    }
}

TEST_F(Selections, SearchAsOneTypesAndEnterForTheNextMatch) {
    open();
    // Starting from the last plant shows that typing searches from the top: a search onward from
    // here would not come to Hunderose.
    plants().last();
    // The capitals do not matter, and the text may stand inside the name: "ROs" is found in
    // "Hunderose".
    QTest::keyClicks(form->Edit1, "ROs");
    EXPECT_EQ(current(), "Hunderose");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(current(), "Æblerose");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(current(), "Olies rose");
    QTest::keyClick(form->Edit1, Qt::Key_Return); // the last match stays
    EXPECT_EQ(current(), "Olies rose");
    QTest::keyClicks(form->Edit1, "x"); // no plant holds "rosx"
    EXPECT_EQ(current(), "Olies rose");

    clickInto(form->Edit2);
    QTest::keyClicks(form->Edit2, "lili");
    EXPECT_EQ(current(), "Lilje");
    // The text grows to "lilium c", which "Lilium candidum" still holds, so the current plant does
    // not move.
    QTest::keyClicks(form->Edit2, "um c");
    EXPECT_EQ(current(), "Lilje");
    // Running out of matches and finding none are both silent; neither opens a dialog.
    EXPECT_TRUE(dialogs->messages.empty());
}

// Once the grid is on screen, the names both searches look through are made
// between the window's events, before any search.
TEST_F(Selections, TheSearchedNamesAreMadeOnceTheGridIsShown) {
    const auto columnOf = [this](const char* label) {
        return &overview::UpperTextColumn::of(plants(), plants().fieldByName(label));
    };
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->EasyFind1->buildingAhead(); }));
    for (const char* label : {"Plantenavn", "Latin"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(columnOf(label)->complete());
    }
    plants().last();
    QTest::keyClicks(form->Edit1, "ROs");
    EXPECT_EQ(current(), "Hunderose");
}

// Enter before any search, or once the search text was emptied: the search's own
// error, in English, and the plants stay where they are.
TEST_F(Selections, EnterWithoutASearchShowsTheSearchErrorAndMovesNothing) {
    open();
    // Two rows on from Hunderose is Æblerose. Starting away from the first plant makes an unwanted
    // jump to the top visible.
    plants().moveBy(2);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(current(), "Æblerose");
    QTest::keyClicks(form->Edit1, "lilje");
    EXPECT_EQ(current(), "Lilje");
    form->Edit1->clear();
    // Key_Enter is the key on the number pad and Key_Return the one on the main keyboard, so both
    // are covered.
    QTest::keyClick(form->Edit1, Qt::Key_Enter);
    EXPECT_EQ(current(), "Lilje");

    clickInto(form->Edit2);
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    EXPECT_EQ(current(), "Lilje");
    // The three errors come from Edit1 before any search, from Edit1 after its text was cleared,
    // and from Edit2, which has not searched, although Edit1 has.
    EXPECT_EQ(dialogs->texts(MessageIcon::Error),
              QStringList({kNoInitialFind, kNoInitialFind, kNoInitialFind}));
}

// A double-click opens the registration window on exactly that plant; what is
// saved there shows in the grid at once, while the count stays as it was.
TEST_F(Selections, DoubleClickOpensTheRegistrationWindowOnThatPlant) {
    open();
    choose(form->DBLookupComboBox1, "Rosaceae");
    // Row 1 is the second plant of the selection, and column 1 holds the plant name. In the
    // unfiltered list that row would be Lilje.
    const QModelIndex secondRow = form->DBGrid1->model()->index(1, 1);
    ASSERT_EQ(secondRow.data().toString(), "Æblerose");

    // The checks inside the handler count only if it runs, so the flag shows that a registration
    // window really opened.
    bool seen = false;
    // The handler is set before the double-click, because the click does not return until the
    // modal window is closed.
    onModal([&](QWidget* modal) {
        auto* reg = qobject_cast<TRegForm*>(modal);
        ASSERT_NE(reg, nullptr);
        seen = true;
        EXPECT_EQ(reg->DBEdit1->text(), "Æblerose");
        EXPECT_EQ(reg->DBEdit2->text(), "Rosa rugosa");
        choose(reg->DBLookupComboBox1, "Liliaceae");
        // The old name is selected so that typing replaces it instead of adding to it.
        reg->DBEdit1->selectAll();
        QTest::keyClicks(reg->DBEdit1, "Rynket rose");
        QTest::mouseClick(reg->SpeedButton2, Qt::LeftButton); // "Luk"
    });
    const QRect cell = form->DBGrid1->visualRect(secondRow);
    // visualRect() gives viewport coordinates, so the double-click is sent to the viewport and not
    // to the grid itself.
    QTest::mouseDClick(form->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(seen);

    // Browse means that no edit is left pending in the table once the window has closed.
    EXPECT_EQ(plants().state(), db::TableState::Browse);
    EXPECT_EQ(shownNames(), QStringList({"Hunderose"})); // it left the family
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 1);
    // The count was written when the family was chosen and is not written again when a plant
    // leaves it.
    EXPECT_EQ(count(), "I alt 2 planter");
    // The renamed plant now belongs to Liliaceae, so the filter on Rosaceae would hide it from
    // locate().
    plants().setFiltered(false);
    ASSERT_TRUE(plants().locate("Plantenavn", "Rynket rose"));
    EXPECT_EQ(plants().fieldByName("Familie").asString(), "Liliaceae");
}

// The window by keyboard: Ctrl+F goes into the plant-name search as a click does
// (switching the selection off), Enter on a row of the grid opens the
// registration window on that plant, Ctrl+P prints what the window shows.
TEST_F(Selections, CtrlFEnterAndCtrlPWorkTheWindowByKeyboard) {
    open();
    choose(form->DBLookupComboBox1, "Rosaceae");
    ASSERT_EQ(shownNames(), QStringList({"Hunderose", "Æblerose"}));
    form->DBGrid1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    EXPECT_EQ(shownNames(), everyPlant);
    EXPECT_EQ(shown(), (Shown{"", "", "", "", true}));
    QTest::keyClicks(form->Edit1, "lil");
    EXPECT_EQ(current(), "Lilje");

    form->DBGrid1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->DBGrid1, Qt::Key_Down);
    ASSERT_EQ(current(), "Æblerose");
    QString opened;
    onModal([&opened](QWidget* modal) {
        auto* reg = qobject_cast<TRegForm*>(modal);
        ASSERT_NE(reg, nullptr);
        opened = reg->DBEdit1->text();
        QTest::mouseClick(reg->SpeedButton2, Qt::LeftButton); // "Luk"
    });
    QTest::keyClick(form->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(opened, "Æblerose");

    activate(form.get()); // back from the registration window
    report::Document printed;
    onModal([&printed](QWidget* modal) {
        auto* preview = qobject_cast<report::PreviewWindow*>(modal);
        ASSERT_NE(preview, nullptr);
        printed = preview->document();
        preview->close();
    });
    QTest::keyClick(form->DBGrid1, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_EQ(testing_support::texts(printed.pages[0], "QRDBText1").size(), 5);
    EXPECT_TRUE(dialogs->messages.empty());
}

} // namespace
