// Plants read from comma-separated files: every row checked first, each refused row
// reported with its line and reason, nothing stored before the user agrees, new
// plants numbered by the data module.
#include "db/table.h"
#include "exchange/column_grid.h"
#include "exchange/exchange_menu.h"
#include "exchange/export.h"
#include "exchange/kolonne_form.h"
#include "exchange_fixture.h"
#include "kit/buttons.h"
#include "kit/engine_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace exchange;

namespace {

// Regnr is left out because an imported plant gets a new number; the other values can then be
// compared before and after.
const QStringList kShownFields{"Plantenavn", "Latin",   "Antal", "Plantetype",   "Familie",
                               "Plantet",    "Fjernet", "Pris",  "Erhvervet_fra"};

// Runs `act` on the modal window the next event loop shows.
void onModal(std::function<void(QWidget*)> act) {
    // The timer fires only when an event loop runs, so this must be called before the code that
    // opens the window. The action is moved into the timer because it runs after this function has
    // returned.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

} // namespace

TEST_F(ExchangeTest, AFilteredOverviewsExportReopensInTheImportWithTheSameRows) {
    // The families must be in the list first, or the import would have unknown ones to ask about.
    addToList(*dm->FamilieTable, "Familie", {"Liliaceae", "Rosaceae"});
    addPlant({{"Plantenavn", "Tulipan"},
              {"Latin", "Tulipa"},
              {"Familie", "Liliaceae"},
              {"Antal", "12,5"},
              {"Plantet", "05-04-2010"},
              {"Pris", "1.234,5"},
              {"Erhvervet_fra", "Plantorama; Køge"}});
    addPlant({{"Plantenavn", "Rose"}, {"Familie", "Rosaceae"}});
    addPlant({{"Plantenavn", "Lilje \"Stargazer\""},
              {"Familie", "Liliaceae"},
              {"Fjernet", "01-10-2020"}});
    plants().setFilter(QStringLiteral("Familie = 'Liliaceae'"));
    // Taken while the filter still holds, so it has the same two rows as the file: Tulipan and
    // Lilje.
    const QStringList exported = shownRows(plants(), kShownFields);

    const QString path = QDir(files).filePath("liljer.csv");
    // Written with English titles (0) while the interface is Danish, so the import has to know
    // titles of another language than its own.
    ASSERT_TRUE(exportPlants(plants(), path, 0).written);
    // Without this the record count below would not take in the plant that the filter hides: 3 old
    // plants and 2 new make 5.
    plants().setFiltered(false);

    dialogs->chooseFileNext(path);
    dialogs->chooseNext(0);
    importPlantsFromFile(*dm, source.get());
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
              QStringList{"2 planter er importeret."});

    // The new plants are numbered on from the counter and show what was exported.
    ASSERT_EQ(plants().recordCount(), 5);
    // The old plants have the numbers 1 to 3, so this filter shows only the imported ones.
    plants().setFilter(QStringLiteral("Regnr > 3"));
    EXPECT_EQ(shownRows(plants(), kShownFields), exported);
    EXPECT_EQ(shownRows(plants(), {"Regnr"}), (QStringList{"4", "5"}));
    // The last row of RegTable holds the latest number given out, which must have followed the
    // import.
    dm->RegTable->last();
    EXPECT_EQ(dm->RegTable->fieldByName("Regnr").asInteger(), 5);
}

TEST_F(ExchangeTest, RefusedRowsAreReportedAndTheRestStoredOnlyWhenConfirmed) {
    addToList(*dm->FamilieTable, "Familie", {"Iridaceae", "Liliaceae"});
    // Counted before the import, so the checks below measure only what it adds, whatever the lists
    // held before.
    const int families = dm->FamilieTable->recordCount();
    const int types = dm->TypeTable->recordCount();
    const QByteArray file = "Plantenavn;Plantefamilie;Plantet;Antal\r\n"
                            "Tulipan;Liliaceae;05-04-2010;3\r\n"
                            "Krokus;Iridaceae;31-02-2011;1\r\n" +
                            QByteArray(256, 'a') +
                            ";Liliaceae;;\r\n"
                            "Nyhed;Xaceae;;2\r\n"
                            ";Liliaceae;;\r\n"
                            ";;;\r\n"
                            "Lilje;liliaceae;;x\r\n"
                            "Lilje;liliaceae;;\r\n";
    const QString path = writeFile("blandet.csv", file);
    const QStringList expectedDetails{
        QString::fromUtf8("Linje 3: Plantet: \"31-02-2011\" er ikke en dato."),
        QString::fromUtf8("Linje 4: Plantenavn er længere end 255 tegn."),
        QString::fromUtf8("Linje 5: Plantefamilien \"Xaceae\" findes ikke i listen."),
        QString::fromUtf8("Linje 6: Plantenavn mangler."),
        QString::fromUtf8("Linje 8: Antal: \"x\" er ikke et tal."),
    };

    // Cancelled: nothing is stored, not even a number taken.
    dialogs->chooseFileNext(path);
    // The question has three choices: 0 imports and adds the unknown names to the lists, 1 imports
    // without adding them, and 2 cancels.
    dialogs->chooseNext(2);
    importPlantsFromFile(*dm, source.get());
    // A cancelled import shows the question and no message of an outcome after it.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // Refers into the recorded messages, so it must not be used after the clear below.
    const kit::Message& asked = dialogs->messages[0];
    EXPECT_TRUE(asked.text.startsWith("3 planter kan importeres fra ")) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains("4 rækker afvises"));
    EXPECT_TRUE(asked.text.contains("Plantefamilier, som ikke findes i listen: Xaceae"));
    EXPECT_EQ(asked.choices.size(), 3);
    EXPECT_EQ(asked.details.split(u'\n'), expectedDetails);
    EXPECT_EQ(plants().recordCount(), 0);
    EXPECT_EQ(dm->RegTable->recordCount(), 0);
    EXPECT_EQ(dm->FamilieTable->recordCount(), families);

    // Confirmed with the new family added: the three good rows, numbered 1 to 3; a
    // family written in other letter case takes the list's form.
    dialogs->clear();
    dialogs->chooseFileNext(path);
    dialogs->chooseNext(0);
    importPlantsFromFile(*dm, source.get());
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
              QStringList{"3 planter er importeret."});
    // The numbers have no gaps, so refused rows used none. The last row ends in "|" because its
    // quantity is empty.
    EXPECT_EQ(shownRows(plants(), {"Regnr", "Plantenavn", "Familie", "Antal"}),
              (QStringList{"1|Tulipan|Liliaceae|3", "2|Nyhed|Xaceae|2", "3|Lilje|Liliaceae|"}));
    // One more, not two: "liliaceae" matches the entry already there.
    EXPECT_EQ(dm->FamilieTable->recordCount(), families + 1);
    EXPECT_TRUE(dm->FamilieTable->locate("Familie", "Xaceae"));

    // Confirmed without adding: the plants keep the text, the list stays as it was.
    const QString other =
        writeFile("ny.csv", "Plantenavn;Plantetype\r\nBregne;Skyggeplante i krukke\r\n");
    dialogs->clear();
    dialogs->chooseFileNext(other);
    dialogs->chooseNext(1);
    importPlantsFromFile(*dm, source.get());
    EXPECT_EQ(dm->TypeTable->recordCount(), types);
    // The new plant follows the three stored above, so it is the last row.
    plants().last();
    EXPECT_EQ(plants().fieldByName("Plantetype").asString(), "Skyggeplante i krukke");
}

TEST_F(ExchangeTest, AnotherProgramsFileIsMatchedColumnByColumn) {
    kit::setInterfaceLanguage(0);
    kit::setInterfaceLanguage(0);
    // None of the three headers is a title the program knows, so the window for matching columns
    // has to open.
    const QString path = writeFile("foreign.csv", "Name,Count,Colour\r\n"
                                                  "Sunflower,\"1.5\",yellow\r\n"
                                                  "Daisy,2,white\r\n");
    // The file writes 1.5 with a decimal point, so a locale that reads it so must be set before
    // the import.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    bool shown = false;
    // Set up before the import because it runs inside that call, while the window is open; the
    // local variables it refers to are still alive then.
    onModal([&](QWidget* modal) {
        auto* form = qobject_cast<TKolonneForm*>(modal);
        ASSERT_NE(form, nullptr);
        // Proves that the window came up; the checks in here would otherwise be skipped unseen.
        shown = true;
        EXPECT_EQ(form->StringGrid1->columnCount(), 3);
        EXPECT_EQ(form->StringGrid1->item(1, 0)->text(), "Sunflower");
        EXPECT_EQ(form->StringGrid1->verticalHeaderItem(2)->text(), "3");
        // Without the plant name the window stays open and says why.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning),
                  QStringList{"Choose the column that holds the plant name."});
        QComboBox* name = form->StringGrid1->chooser(0);
        name->setCurrentIndex(name->findText("Plant name"));
        QComboBox* count = form->StringGrid1->chooser(1);
        count->setCurrentIndex(count->findText("Quantity"));
        // A field goes into one column only.
        QComboBox* colour = form->StringGrid1->chooser(2);
        // Choosing Quantity for the third column takes it away from the second. Choosing it again
        // for the second gives it back, so the colours are not imported.
        colour->setCurrentIndex(colour->findText("Quantity"));
        EXPECT_EQ(form->mapping(), (QStringList{"Plantenavn", "", "Antal"}));
        count->setCurrentIndex(count->findText("Quantity"));
        // This time the plant name has a column, so the window closes and the import goes on to
        // its question.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    });
    dialogs->chooseFileNext(path);
    // Answers the question that follows the column window, so it is queued along with the file.
    dialogs->chooseNext(0);
    importPlantsFromFile(*dm, source.get());
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
              QStringList{"2 plants were imported."});
    EXPECT_EQ(shownRows(plants(), {"Plantenavn", "Antal"}),
              (QStringList{"Sunflower|1.5", "Daisy|2"}));
}

TEST_F(ExchangeTest, ImportRefusesWhileTheDataFolderIsReadOnly) {
    db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::HeldByOtherProgram);
    // The tables are opened anew after the folder is marked, as at a start with the folder held by
    // another program. The fixture's TearDown takes the mark off again.
    openTables();
    importPlantsFromFile(*dm, source.get());
    // The refusal comes before the user is asked for a file, which is why no answer is queued
    // here.
    EXPECT_TRUE(dialogs->fileRequests.empty());
    EXPECT_EQ(
        dialogs->texts(kit::MessageIcon::Warning),
        QStringList{kit::readOnlyMessage(db::ReadOnlyCause::HeldByOtherProgram, "Planter.db")});
    EXPECT_EQ(plants().recordCount(), 0);
}
