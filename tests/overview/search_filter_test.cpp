// "Filtrer" of the overview: the two name searches narrow the list to the matching
// plants as the user types, the count and the printed list follow.
#include "kit/language.h"
#include "kit/panel.h"
#include "oversigt_fixture.h"
#include "report/preview_window.h"
#include "report_pages.h"

namespace {

class SearchFilter : public OversigtTest {
protected:
    void SetUp() override {
        OversigtTest::SetUp();
        addToList(*dm->FamilieTable, "Familie", {"Rosaceae", "Liliaceae"});
        addToList(*dm->TypeTable, "Plantetype", {"Busk", "Staude"});
        addPlants({
            {"Hunderose", "Rosa canina", "Rosaceae", "Busk", QDate(2021, 4, 5)},
            {"Lilje", "Lilium candidum", "Liliaceae", "Staude", QDate(2021, 4, 5)},
            {"Æblerose", "Rosa rugosa", "Rosaceae", "Busk", QDate(2021, 5, 1)},
            {"Kejserkrone", "Fritillaria imperialis", "Liliaceae", "Staude"},
            {"Olies ROSE", "Rosa x alba", "Rosaceae", "Busk", QDate(2020, 12, 31)},
        });
    }
    void TearDown() override {
        kit::setInterfaceLanguage(-1);
        OversigtTest::TearDown();
    }

    const QStringList everyPlant{"Hunderose", "Lilje", "Æblerose", "Kejserkrone", "Olies ROSE"};
    const QStringList roses{"Hunderose", "Æblerose", "Olies ROSE"};

    // A click on the box, as a user turns "Filtrer" on or off.
    void toggle() { clickInto(form->CheckBox1); }
    void turnOn() {
        toggle();
        ASSERT_TRUE(form->CheckBox1->isChecked());
    }

    // The plant list as "Udskriv" shows it: its sub-title and its plant names.
    std::pair<QString, QStringList> printed() {
        report::Document document;
        onModal([&document](QWidget* modal) {
            auto* preview = qobject_cast<report::PreviewWindow*>(modal);
            ASSERT_NE(preview, nullptr);
            document = preview->document();
            preview->close();
        });
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        if (document.pages.empty())
            return {};
        return {testing_support::texts(document.pages[0], "QRLabel3").join(u' '),
                testing_support::texts(document.pages[0], "QRDBText1")};
    }
};

TEST_F(SearchFilter, TypingNarrowsTheListTheCountFollowsAndTheFocusStays) {
    open();
    turnOn();
    clickInto(form->Edit1);
    QTest::keyClicks(form->Edit1, "r");
    EXPECT_EQ(shownNames(), QStringList({"Hunderose", "Æblerose", "Kejserkrone", "Olies ROSE"}));
    QTest::keyClicks(form->Edit1, "OS");
    EXPECT_EQ(shownNames(), roses);
    EXPECT_EQ(count(), "I alt 3 planter");
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    EXPECT_EQ(current(), "Hunderose");
    // Enter steps through the matches of the narrowed list.
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(current(), "Æblerose");
    QTest::keyClicks(form->Edit1, "x");
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_EQ(count(), "I alt 0 planter");

    // Emptied, the search shows every plant again.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(shownNames(), everyPlant);
    EXPECT_EQ(count(), "I alt 5 planter");
    EXPECT_TRUE(dialogs->messages.empty());
}

// Of the two searches only the last one typed in narrows; the other is emptied.
// Entering the other edit alone changes nothing.
TEST_F(SearchFilter, OnlyTheLastSearchTypedInFilters) {
    open();
    turnOn();
    clickInto(form->Edit1);
    QTest::keyClicks(form->Edit1, "rose");
    ASSERT_EQ(shownNames(), roses);
    clickInto(form->Edit2);
    EXPECT_EQ(shownNames(), roses);
    EXPECT_EQ(form->Edit1->text(), "rose");
    QTest::keyClicks(form->Edit2, "li");
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_EQ(shownNames(), QStringList({"Lilje", "Kejserkrone"}));
    EXPECT_EQ(count(), "I alt 2 planter");
    clickInto(form->Edit1);
    EXPECT_EQ(shownNames(), QStringList({"Lilje", "Kejserkrone"}));
    QTest::keyClicks(form->Edit1, "ros");
    EXPECT_EQ(form->Edit2->text(), "");
    EXPECT_EQ(shownNames(), roses);
}

// Entering a search edit after each selection clears it, and the search then
// narrows all plants, not those of the selection.
TEST_F(SearchFilter, EnteringASearchClearsEachSelectionAndTheSearchCoversAllPlants) {
    open();
    turnOn();
    const std::vector<std::pair<const char*, std::function<void()>>> selections{
        {"family", [&] { choose(form->DBLookupComboBox1, "Liliaceae"); }},
        {"type", [&] { choose(form->DBLookupComboBox2, "Staude"); }},
        {"period",
         [&] {
             typeDate(form->DateEdit1, QDate(2021, 4, 5));
             QTest::keyClick(form->DateEdit1, Qt::Key_Tab);
         }},
    };
    for (kit::Edit* edit : {form->Edit1, form->Edit2}) {
        for (const auto& [what, select] : selections) {
            SCOPED_TRACE(edit->objectName().toStdString() + " after " + what);
            QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
            select();
            ASSERT_EQ(shownNames().size(), 2);
            clickInto(edit);
            EXPECT_EQ(form->DBLookupComboBox1->currentText(), "");
            EXPECT_EQ(form->DBLookupComboBox2->currentText(), "");
            EXPECT_TRUE(form->DateEdit1->isEmpty());
            EXPECT_TRUE(form->DateEdit2->isEmpty());
            EXPECT_TRUE(form->RadioButton1->isChecked());
            QTest::keyClicks(edit, "ros");
            EXPECT_EQ(shownNames(), roses);
            EXPECT_EQ(count(), "I alt 3 planter");
            EXPECT_EQ(printed(),
                      std::make_pair(edit == form->Edit1 ? QString("Navn indeholder 'ros'")
                                                         : QString("Latinsk navn indeholder 'ros'"),
                                     roses));
            // A selection then replaces the narrowed list, and the sub-title names it;
            // entering the search again narrows by what it holds.
            choose(form->DBLookupComboBox2, "Staude");
            EXPECT_EQ(shownNames(), QStringList({"Lilje", "Kejserkrone"}));
            EXPECT_EQ(printed().first, "Staude");
            clickInto(edit);
            EXPECT_EQ(form->DBLookupComboBox2->currentText(), "");
            EXPECT_EQ(shownNames(), roses);
            EXPECT_EQ(count(), "I alt 3 planter");
            edit->clear();
        }
    }
}

TEST_F(SearchFilter, TheSubTitleNamesTheSearchInTheInterfaceLanguage) {
    const std::vector<std::tuple<int, QString, QString>> cases{
        {-1, "Navn indeholder 'rOs'", "Latinsk navn indeholder 'rOs'"},
        {0, "Name contains 'rOs'", "Latin name contains 'rOs'"},
        {1, "Navn inneholder 'rOs'", "Latinsk navn inneholder 'rOs'"},
        {2, "Namn innehåller 'rOs'", "Latinskt namn innehåller 'rOs'"},
        {3, "Name enthält 'rOs'", "Lateinischer Name enthält 'rOs'"},
    };
    for (const auto& [language, byName, byLatin] : cases) {
        SCOPED_TRACE(language);
        kit::setInterfaceLanguage(language);
        open();
        turnOn();
        clickInto(form->Edit1);
        QTest::keyClicks(form->Edit1, "rOs");
        EXPECT_EQ(printed(), std::make_pair(byName, roses));
        clickInto(form->Edit2);
        QTest::keyClicks(form->Edit2, "rOs");
        EXPECT_EQ(printed(), std::make_pair(byLatin, roses));
        form.reset();
    }
}

// Off, a search moves to the match and narrows nothing, as it always did; turning
// "Filtrer" on narrows by the last search at once, and off again keeps the plant.
TEST_F(SearchFilter, OffTheSearchOnlyMovesAndTheBoxAppliesTheLastSearch) {
    open();
    clickInto(form->Edit2);
    QTest::keyClicks(form->Edit2, "rugosa");
    EXPECT_EQ(shownNames(), everyPlant);
    EXPECT_EQ(current(), "Æblerose");
    EXPECT_EQ(printed(), std::make_pair(QString(), everyPlant));

    turnOn();
    EXPECT_EQ(shownNames(), QStringList({"Æblerose"}));
    EXPECT_EQ(count(), "I alt 1 planter");
    EXPECT_EQ(printed().first, "Latinsk navn indeholder 'rugosa'");

    toggle();
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(shownNames(), everyPlant);
    EXPECT_EQ(current(), "Æblerose");
    EXPECT_EQ(count(), "I alt 5 planter");
    EXPECT_EQ(printed().first, "");

    // "Vis alle" with the box on empties the searches as well.
    toggle();
    ASSERT_EQ(shownNames(), QStringList({"Æblerose"}));
    QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
    EXPECT_EQ(shownNames(), everyPlant);
    EXPECT_EQ(form->Edit2->text(), "");
    clickInto(form->Edit2);
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Error),
              QStringList{"No initial Find/Locate done first"});
}

// The box sits below the Latin-name search, is reached by Tab from it and named
// for screen readers.
TEST_F(SearchFilter, TheBoxIsReachedByTabAfterTheSearches) {
    open();
    clickInto(form->Edit2);
    QTest::keyClick(form->Edit2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->CheckBox1);
    QTest::keyClick(form->CheckBox1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->DBLookupComboBox1);
    EXPECT_EQ(form->CheckBox1->text(), "Filtrer");
    EXPECT_TRUE(form->CheckBox1->accessibleName().contains("Filtrer"));
    EXPECT_EQ(form->CheckBox1->parentWidget(), static_cast<QWidget*>(form->GroupBox1));
    EXPECT_GE(form->CheckBox1->y(), form->Edit2->geometry().bottom());
}

} // namespace
