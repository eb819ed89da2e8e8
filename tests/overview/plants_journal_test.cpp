// "Dagbog" in the overview: the journal of the plants the list shows, newest first,
// each entry with its plant named.
#include "data/journal.h"
#include "journal/planter_dagbog_form.h"
#include "oversigt_fixture.h"
#include "report/preview_window.h"
#include "report_pages.h"

#include <QHeaderView>
#include <map>

namespace {

// Clicks through the overview window as a user would and checks the journal window it opens. The
// fixture seeds three plants and six journal entries, and the tests then select plants and click
// Button3. The handler that reads and closes the journal window has to be handed to onModal before
// that click, since the rows are compared as soon as the click returns. The regnr map, filled once
// the plants exist, gives the plant numbers used both in the seeded entries and in the expected
// "name (number)" texts.
class PlantsJournal : public OversigtTest {
protected:
    void SetUp() override {
        OversigtTest::SetUp();
        // The journal tables have to be open before entry() writes to DagbogTable further down.
        dm->openJournalTables();
        addToList(*dm->FamilieTable, "Familie", {"Rosaceae", "Liliaceae"});
        addPlants({{.name = "Rose", .family = "Rosaceae"},
                   {.name = "Lilje", .family = "Liliaceae"},
                   {.name = "Æble", .family = "Rosaceae"}});
        // The numbers are read back from the table instead of being assumed to be 1, 2, 3, because
        // the entries below are tied to their plants by number alone.
        for (plants().first(); !plants().eof(); plants().next())
            regnr[plants().fieldByName("Plantenavn").asString()] =
                plants().fieldByName("Regnr").asInteger();
        // The loop stops at the end of the table, so the cursor goes back to a real plant before a
        // test opens the window.
        plants().first();

        entry(data::Owner::Plant, regnr["Rose"], {2026, 3, 10}, "BESKAARET", "roserne klippet");
        entry(data::Owner::Plant, regnr["Lilje"], {2026, 5, 1}, "PLANTET", "løgene lagt");
        // The one entry with an amount: its last column is expected as "12.5 kg" in the locale's
        // notation, while the others are expected empty.
        entry(data::Owner::Plant, regnr["Æble"], {2026, 9, 20}, "HOESTET", "første plukning", 12.5,
              "kg");
        // A later entry of the same day comes first.
        entry(data::Owner::Plant, regnr["Rose"], {2026, 9, 20}, "GOEDET", "efterårsgødning");
        // Entries of the garden and of a project with a plant's number are not the plant's.
        entry(data::Owner::Garden, 0, {2026, 10, 1}, "NOTE", "hele haven");
        // Both October dates are later than those of the plant entries, so one that slipped in
        // would stand first in the list and break the comparison.
        entry(data::Owner::Project, regnr["Rose"], {2026, 10, 2}, "NOTE", "anlæggets notering");
    }

    // The kind is read as Latin-1 and so must stay plain ASCII, as in "BESKAARET"; the text is a
    // QString and may hold Danish letters.
    void entry(data::Owner owner, int nr, QDate date, const char* kind, const QString& text,
               std::optional<double> amount = {}, const QString& unit = {}) {
        data::NewEntry e;
        e.owner = {owner, nr};
        e.date = date;
        e.kind = QString::fromLatin1(kind);
        e.text = text;
        e.amount = amount;
        e.unit = unit;
        data::addJournalEntry(*dm->DagbogTable, e);
    }

    // Takes a name seeded in SetUp. An unknown name would be added to the map with number 0 and
    // give "name (0)". With number 7, "Rose" gives "Rose (7)".
    QString named(const QString& name) {
        return QStringLiteral("%1 (%2)").arg(name).arg(regnr[name]);
    }

    // Clicks "Dagbog" and reads the journal window's rows (date, plant, text, amount)
    // before closing it with "Luk".
    std::vector<QStringList> openJournal() {
        // Declared outside the handler, which fills it by reference while the click on Button3
        // below is still running.
        std::vector<QStringList> rows;
        onModal([&rows](QWidget* modal) {
            auto* window = qobject_cast<TPlanterDagbogForm*>(modal);
            ASSERT_NE(window, nullptr);
            journal::ListGrid* grid = window->ListGrid1;
            // Grid column 2 is skipped, so index 2 of a collected row is the grid's column 3 and
            // index 3 its column 4.
            for (int r = 0; r < grid->rowCount(); ++r)
                rows.push_back({grid->item(r, 0)->text(), grid->item(r, 1)->text(),
                                grid->item(r, 3)->text(), grid->item(r, 4)->text()});
#ifdef OVERVIEW_SNAPSHOT_DIR
            window->grab().save(QStringLiteral(OVERVIEW_SNAPSHOT_DIR "/plants_journal.png"));
#endif
            // Closing the window from inside the handler lets the outer click return to
            // openJournal().
            QTest::mouseClick(window->Button3, Qt::LeftButton);
        });
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        return rows;
    }

    // Uses the date edits' own format, so the expected dates follow it if it changes.
    static QString day(int y, int m, int d) {
        return QDate(y, m, d).toString(kit::DateEdit::dateFormat());
    }

    std::map<QString, int> regnr;
};

TEST_F(PlantsJournal, AFamilyChosenShowsOnlyItsPlantsEntriesNewestFirst) {
    open();
    choose(form->DBLookupComboBox1, "Rosaceae");
    // Three of the six entries belong to Rosaceae plants. Two share 20 September, and Rose's was
    // added after Æble's, so it leads; Lilje's entry from May is absent.
    const std::vector<QStringList> expected{
        {day(2026, 9, 20), named("Rose"), "efterårsgødning", ""},
        {day(2026, 9, 20), named("Æble"), "første plukning", QLocale().toString(12.5) + " kg"},
        {day(2026, 3, 10), named("Rose"), "roserne klippet", ""},
    };
    EXPECT_EQ(openJournal(), expected);

    // The second choice is made in the same window, which shows that the journal follows the
    // current selection and not the first one.
    choose(form->DBLookupComboBox1, "Liliaceae");
    EXPECT_EQ(openJournal(),
              (std::vector<QStringList>{{day(2026, 5, 1), named("Lilje"), "løgene lagt", ""}}));
}

// Each way the overview selects its plants gives the journal of the plants shown.
TEST_F(PlantsJournal, EverySelectionGivesTheJournalOfThePlantsShown) {
    struct Case {
        const char* what;
        std::function<void()> select;
        QStringList plants; // the plants named, newest entry first
    };
    // The cases share one window and build on each other: "Vis alle" has to undo the name filter
    // set just before it. Rose is named twice because it has an entry in September and one in
    // March.
    const std::vector<Case> cases{
        {"every plant", [] {}, {named("Rose"), named("Æble"), named("Lilje"), named("Rose")}},
        {"Filtrer by name",
         [this] {
             clickInto(form->CheckBox1);
             ASSERT_TRUE(form->CheckBox1->isChecked());
             clickInto(form->Edit1);
             QTest::keyClicks(form->Edit1, "Li");
         },
         {named("Lilje")}},
        {"Vis alle again",
         [this] { clickInto(form->RadioButton1); },
         {named("Rose"), named("Æble"), named("Lilje"), named("Rose")}},
    };
    open();
    for (const Case& c : cases) {
        c.select();
        QStringList shown;
        for (const QStringList& row : openJournal())
            shown << row.at(1);
        EXPECT_EQ(shown, c.plants) << c.what;
    }
}

// "Udskriv" of the journal: the preview holds the rows as the window shows them.
TEST_F(PlantsJournal, UdskrivPrintsTheRowsShownWithTheirPlants) {
    open();
    choose(form->DBLookupComboBox1, "Liliaceae");
    report::Document document;
    onModal([&document](QWidget* modal) {
        auto* window = qobject_cast<TPlanterDagbogForm*>(modal);
        ASSERT_NE(window, nullptr);
        // The preview opens on top of the journal window, so its handler is registered inside the
        // outer one, before the click on Button1 that brings it up. The document is copied out
        // before the preview closes.
        onModal([&document](QWidget* preview) {
            auto* shown = qobject_cast<report::PreviewWindow*>(preview);
            ASSERT_NE(shown, nullptr);
            document = shown->document();
            shown->close();
        });
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        QTest::mouseClick(window->Button3, Qt::LeftButton);
    });
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(testing_support::texts(page, "QRLabel1"), QStringList{"Dagbog"});
    EXPECT_EQ(testing_support::texts(page, "QRLabel3"),
              QStringList{"Planter i oversigten: 1, noteringer: 1"});
    // Cells count from 1 and grid columns from 0: Line1Cell2 is compared with the plant in column
    // 1, Line1Cell4 with the text in column 3.
    EXPECT_EQ(testing_support::texts(page, "Line1Cell2"), QStringList{named("Lilje")});
    EXPECT_EQ(testing_support::texts(page, "Line1Cell4"), QStringList{"løgene lagt"});
}

TEST_F(PlantsJournal, TheButtonIsReachedByTabAndNamedForScreenReaders) {
    open();
    // Qt reports a focus widget only while one of the application's windows is active.
    activate(form.get());
    form->Button2->setFocus();
    QTest::keyClick(form->Button2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button3);
    EXPECT_FALSE(form->Button3->accessibleName().isEmpty());
    // In free room of the panel: clear of the count and of "Udskriv".
    EXPECT_LT(form->Label6->geometry().bottom(), form->Button3->geometry().top());
    // QRect::bottom() is the last pixel row inside the widget, so neighbours that touch without
    // overlapping still pass.
    EXPECT_LT(form->Button3->geometry().bottom(), form->Button2->geometry().top());
#ifdef OVERVIEW_SNAPSHOT_DIR
    form->grab().save(QStringLiteral(OVERVIEW_SNAPSHOT_DIR "/oversigt_dagbog.png"));
#endif
}

} // namespace
