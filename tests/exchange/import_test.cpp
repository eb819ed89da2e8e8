// Plants read from comma-separated files: every row checked first, each refused row
// reported with its line and reason, nothing stored before the user agrees, new
// plants numbered by the data module.
#include "db/table.h"
#include "exchange/column_grid.h"
#include "exchange/exchange_menu.h"
#include "exchange/export.h"
#include "exchange/kolonne_form.h"
#include "exchange/plant_import.h"
#include "exchange_fixture.h"
#include "kit/buttons.h"
#include "kit/engine_messages.h"
#include "kit/label.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace exchange;

namespace {

// The fields compared before and after a round trip. Regnr is left out because imported plants get
// new numbers.
const QStringList kShownFields{"Plantenavn", "Latin",      "Antal",         "Plantetype",
                               "Familie",    "Plantet",    "Fjernet",       "Pris",
                               "Placering",  "Stoerrelse", "Erhvervet_fra", "Notater"};

// Runs `act` on the modal window the next event loop shows.
void onModal(std::function<void(QWidget*)> act) {
    // The timer must be set before the call that opens the window, as that call doesn't return
    // until the window closes; its event loop then fires the timer. The action is moved into the
    // lambda because onModal has returned by then.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed ASSERT leaves only this lambda, not the test. Callers therefore set a flag or a
        // text inside the action and check it afterwards.
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

} // namespace

// Exports two of three plants, imports the file into the same tables and compares the new plants
// with what the overview showed before the export.
TEST_F(ExchangeTest, AFilteredOverviewsExportReopensInTheImportWithTheSameRows) {
    // The families are put in the list first so that the import finds them known and has no new
    // ones to ask about.
    addToList(*dm->FamilieTable, "Familie", {"Liliaceae", "Rosaceae"});
    // Its values put the file format under strain: a text with a semicolon, one that starts like a
    // formula, a price typed with a thousands point, and notes with a line break and quotes.
    addPlant({{"Plantenavn", "Tulipan"},
              {"Latin", "Tulipa"},
              {"Familie", "Liliaceae"},
              {"Antal", "12,5"},
              {"Plantet", "05-04-2010"},
              {"Pris", "1.234,5"},
              {"Erhvervet_fra", "Plantorama; Køge"},
              {"Placering", "=bed 3"},
              {"Notater", "Vand hver uge.\r\nGød i maj; \"ikke\" i juli."}});
    addPlant({{"Plantenavn", "Rose"}, {"Familie", "Rosaceae"}});
    addPlant({{"Plantenavn", "Lilje \"Stargazer\""},
              {"Familie", "Liliaceae"},
              {"Stoerrelse", "-40 cm"},
              {"Fjernet", "01-10-2020"}});
    plants().setFilter(QStringLiteral("Familie = 'Liliaceae'"));
    // Taken while the filter is on, so it holds Tulipan and Lilje, the same rows the export
    // writes.
    const QStringList exported = shownRows(plants(), kShownFields);

    const QString path = QDir(files).filePath("liljer.csv");
    // Written with English titles while the interface is Danish, so the import must know its
    // columns by the titles of either language.
    ASSERT_TRUE(exportPlants(plants(), path, 0).written);
    plants().setFiltered(false);

    // Both answers are queued before the import starts: the file to open, then the first choice in
    // the confirmation.
    dialogs->chooseFileNext(path);
    dialogs->chooseNext(0);
    importPlantsFromFile(*dm, source.get());
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
              QStringList{"2 planter er importeret."});

    // The new plants are numbered on from the counter and show what was exported.
    ASSERT_EQ(plants().recordCount(), 5);
    plants().setFilter(QStringLiteral("Regnr > 3"));
    EXPECT_EQ(shownRows(plants(), kShownFields), exported);
    EXPECT_EQ(shownRows(plants(), {"Regnr"}), (QStringList{"4", "5"}));
    // The last row of RegTable holds the latest number given out, which must have followed the
    // import.
    dm->RegTable->last();
    EXPECT_EQ(dm->RegTable->fieldByName("Regnr").asInteger(), 5);
}

// One file with good, bad and empty rows is imported twice, first cancelled and then confirmed; a
// second file tests the choice that leaves the lists alone.
TEST_F(ExchangeTest, RefusedRowsAreReportedAndTheRestStoredOnlyWhenConfirmed) {
    addToList(*dm->FamilieTable, "Familie", {"Iridaceae", "Liliaceae"});
    // Counted beforehand, so the checks below compare with the list as it was, whatever it held at
    // the start.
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
    // The confirmation has three choices: 0 imports and adds the new list values, 1 imports
    // without adding them, 2 cancels.
    dialogs->chooseNext(2);
    importPlantsFromFile(*dm, source.get());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const kit::Message& asked = dialogs->messages[0];
    EXPECT_TRUE(asked.text.startsWith("3 planter kan importeres fra ")) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains("4 rækker afvises"));
    EXPECT_TRUE(asked.text.contains("Plantefamilier, som ikke findes i listen: Xaceae"));
    EXPECT_EQ(asked.choices.size(), 3);
    EXPECT_EQ(asked.details.split(u'\n'), expectedDetails);
    EXPECT_EQ(plants().recordCount(), 0);
    // The counter must be untouched as well, or the next plant would skip numbers.
    EXPECT_EQ(dm->RegTable->recordCount(), 0);
    EXPECT_EQ(dm->FamilieTable->recordCount(), families);

    // Confirmed with the new family added: the three good rows, numbered 1 to 3; a
    // family written in other letter case takes the list's form.
    dialogs->clear();
    // The same file again: the cancelled run must not have left anything that changes the outcome.
    dialogs->chooseFileNext(path);
    dialogs->chooseNext(0);
    importPlantsFromFile(*dm, source.get());
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
              QStringList{"3 planter er importeret."});
    // The numbers have no gaps, so refused rows take none. The last plant has an empty Antal,
    // which is allowed where "x" was not.
    EXPECT_EQ(shownRows(plants(), {"Regnr", "Plantenavn", "Familie", "Antal"}),
              (QStringList{"1|Tulipan|Liliaceae|3", "2|Nyhed|Xaceae|2", "3|Lilje|Liliaceae|"}));
    // One more and not two: "liliaceae" is matched with the family already there and is not added
    // as a new one.
    EXPECT_EQ(dm->FamilieTable->recordCount(), families + 1);
    EXPECT_TRUE(dm->FamilieTable->locate("Familie", "Xaceae"));

    // Confirmed without adding: the plants keep the text, the list stays as it was.
    const QString other =
        writeFile("ny.csv", "Plantenavn;Plantetype\r\nBregne;Skyggeplante i krukke\r\n");
    dialogs->clear();
    dialogs->chooseFileNext(other);
    dialogs->chooseNext(1);
    importPlantsFromFile(*dm, source.get());
    // Compared with the count from the start of the test; the new type is kept as text on the
    // plant alone.
    EXPECT_EQ(dm->TypeTable->recordCount(), types);
    plants().last();
    EXPECT_EQ(plants().fieldByName("Plantetype").asString(), "Skyggeplante i krukke");
}

// Two of the file's three titles match nothing the program writes, and neither does the third, so
// the user has to match the columns in a window. The whole visit to it is scripted in onModal.
TEST_F(ExchangeTest, AnotherProgramsFileIsMatchedColumnByColumn) {
    kit::setInterfaceLanguage(0);
    kit::setInterfaceLanguage(0);
    const QString path = writeFile("foreign.csv", "Name,Count,Colour\r\n"
                                                  "Sunflower,\"1.5\",yellow\r\n"
                                                  "Daisy,2,white\r\n");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    bool shown = false;
    // Set up before the import is called; the action runs while importPlantsFromFile is waiting
    // for the window to close.
    onModal([&](QWidget* modal) {
        auto* form = qobject_cast<TKolonneForm*>(modal);
        ASSERT_NE(form, nullptr);
        shown = true;
        EXPECT_EQ(form->StringGrid1->columnCount(), 3);
        EXPECT_EQ(form->StringGrid1->item(1, 0)->text(), "Sunflower");
        EXPECT_EQ(form->StringGrid1->verticalHeaderItem(2)->text(), "3");
        // Without the plant name the window stays open and says why.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // The warning must not close the window, as the rest of this action goes on working in it.
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning),
                  QStringList{"Choose the column that holds the plant name."});
        QComboBox* name = form->StringGrid1->chooser(0);
        name->setCurrentIndex(name->findText("Plant name"));
        QComboBox* count = form->StringGrid1->chooser(1);
        count->setCurrentIndex(count->findText("Quantity"));
        // A field goes into one column only.
        QComboBox* colour = form->StringGrid1->chooser(2);
        // Quantity was already chosen for the second column. Choosing it here takes it away from
        // there, as the mapping then shows: the second entry is empty.
        colour->setCurrentIndex(colour->findText("Quantity"));
        EXPECT_EQ(form->mapping(), (QStringList{"Plantenavn", "", "Antal"}));
        // Moves Quantity back to the second column. Left on the third, it would read "yellow" and
        // "white" as amounts and have the rows refused.
        count->setCurrentIndex(count->findText("Quantity"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    });
    dialogs->chooseFileNext(path);
    dialogs->chooseNext(0);
    importPlantsFromFile(*dm, source.get());
    // Needed because the checks inside the action never run if the window doesn't open.
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
              QStringList{"2 plants were imported."});
    // The third column was left without a field, so the colours are not stored anywhere.
    EXPECT_EQ(shownRows(plants(), {"Plantenavn", "Antal"}),
              (QStringList{"Sunflower|1.5", "Daisy|2"}));
}

TEST_F(ExchangeTest, TodaysAndEarlierExportsReadBackTheSame) {
    // As the export writes now: every field, ISO dates, plain numbers, texts that
    // look like formulas marked, notes over several lines; and as it wrote before:
    // the grid's columns as shown, dates and money in the Danish forms.
    const QByteArray header = "Regnr.;Plantenavn;Latin;Antal;Plantetype;Plantefamilie;Lysforhold;"
                              "Jordbund;St\xC3\xB8rrelse;Blomster;Blomstring;Plantning;Vanding;"
                              "G\xC3\xB8"
                              "dning;Placering;Plantet;Omplantning 1;Omplantning 2;Omplantning 3;"
                              "Omplantning 4;Fjernet;Erhvervet fra;Pris";
    // Values that start like a formula carry an apostrophe, which the import takes off. The one
    // inside the notes stands at the start of a second line and not of the cell, so it belongs to
    // the text and must stay.
    const QByteArray now = "\xEF\xBB\xBF" + header +
                           ";Notater\r\n"
                           "7;Tulipan;Tulipa;12,5;;;;;'-30 cm;;;;;;'=bed 3;2010-04-05;;;;;"
                           "2020-10-01;;1234,50;\"Vand hver uge.\r\n'=ikke en formel\"\r\n";
    // Has 23 columns, without Notater, and no apostrophes. The price is written with a thousands
    // point, a no-break space and the currency, and must still be read as 1234,50.
    const QByteArray before = "\xEF\xBB\xBF" + header +
                              "\r\n"
                              "7;Tulipan;Tulipa;12,5;;;;;-30 cm;;;;;;=bed 3;05.04.2010;;;;;"
                              "01.10.2020;;1.234,50\xC2\xA0kr.\r\n";
    // The expected price is asked from QLocale instead of being spelled out, because the form of
    // the currency text depends on Qt's locale data.
    const QString price = QLocale().toCurrencyString(1234.5);
    const QStringList fields{"Plantenavn", "Latin",   "Antal", "Stoerrelse", "Placering",
                             "Plantet",    "Fjernet", "Pris",  "Notater"};
    const struct {
        const char* what;
        QByteArray bytes;
        QString row;
    } cases[] = {
        {"now", now,
         "Tulipan|Tulipa|12,5|-30 cm|=bed 3|05.04.2010|01.10.2020|" + price +
             "|Vand hver uge.\r\n'=ikke en formel"},
        {"before", before,
         "Tulipan|Tulipa|12,5|-30 cm|=bed 3|05.04.2010|01.10.2020|" + price + "|"},
    };
    // The second file is imported on top of the first, so each round looks at the last plant only.
    // Both must end in the same row, apart from the notes the older form doesn't have.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        dialogs->chooseFileNext(writeFile(QString::fromLatin1(c.what) + ".csv", c.bytes));
        dialogs->chooseNext(0);
        importPlantsFromFile(*dm, source.get());
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
                  QStringList{"1 planter er importeret."});
        plants().last();
        QStringList values;
        for (const QString& f : fields)
            values << plants().fieldByName(f).displayText();
        EXPECT_EQ(values.join(u'|'), c.row);
    }
}

// Four files go through the import, each with its encoding given or guessed in a different way, to
// check when the user is told about it and when the file is refused.
TEST_F(ExchangeTest, TheImportSaysHowItReadTheFile) {
    // A spreadsheet's "Unicode text": UTF-16 with its mark, tab-separated, our titles.
    QByteArray unicode("\xFF\xFE");
    // Writes the low byte first, as the mark FF FE announces. None of these letters needs more
    // than one 16-bit unit.
    for (QChar c : QString::fromUtf8("Plantenavn\tAntal\r\nRødbøg\t2\r\n"))
        unicode.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    dialogs->chooseFileNext(writeFile("unicode.txt", unicode));
    dialogs->chooseNext(0);
    importPlantsFromFile(*dm, source.get());
    // The file states its encoding itself, so the confirmation has nothing to say about it.
    EXPECT_FALSE(dialogs->messages.at(0).text.contains(QString::fromUtf8("Tegnsæt")));
    plants().last();
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), QString::fromUtf8("Rødbøg"));

    // Unmarked bytes that are not UTF-8: Windows-1252, and the confirmation says so.
    dialogs->clear();
    // The single byte F8 can't occur in UTF-8, while in Windows-1252 it is ø.
    dialogs->chooseFileNext(writeFile("ansi.csv", "Plantenavn;Antal\r\nR\xF8n;1\r\n"));
    importPlantsFromFile(*dm, source.get());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.contains(
        QString::fromUtf8("Tegnsæt: Windows-1252 (ikke angivet i filen).")))
        << dialogs->messages[0].text.toStdString();

    // The column-matching window shows it beside its buttons.
    QString shownEncoding;
    // Neither "Navn" nor "Farve" is a known title, so the matching window opens. The caption is
    // copied out while the form exists, and Button2 leaves without importing.
    onModal([&](QWidget* modal) {
        auto* form = qobject_cast<TKolonneForm*>(modal);
        ASSERT_NE(form, nullptr);
        shownEncoding = form->Label2->caption();
        QTest::mouseClick(form->Button2, Qt::LeftButton);
    });
    // The text is split before the "d" because C++ would otherwise read it as one more digit of
    // the hexadecimal escape.
    dialogs->chooseFileNext(writeFile("andet.csv", "Navn;Farve\r\nR\xC3\xB8n;r\xC3\xB8"
                                                   "d\r\n"));
    importPlantsFromFile(*dm, source.get());
    EXPECT_EQ(shownEncoding, QString::fromUtf8("Tegnsæt: UTF-8 (ikke angivet i filen)."));

    // A file marked as UTF-16 that is not is refused as it is, nothing stored.
    const int before = plants().recordCount();
    dialogs->clear();
    // One byte more makes the length odd, and UTF-16 is made of pairs, so the last unit is cut in
    // half.
    const QString broken = writeFile("broken.csv", unicode + 'x');
    dialogs->chooseFileNext(broken);
    importPlantsFromFile(*dm, source.get());
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Error),
              QStringList{QString::fromUtf8("Filen %1 er mærket som UTF-16, men en del af den er "
                                            "ikke gyldig UTF-16. Intet er gemt.")
                              .arg(QDir::toNativeSeparators(broken))});
    EXPECT_EQ(plants().recordCount(), before);
}

namespace {

// Files scripted, the confirmation asked in Qt's own message box.
class RealChoices : public kit::testing::ScriptedDialogs {
protected:
    // Records the message like the scripted dialogs do, then shows a real window for it. The call
    // returns when the window is answered, so a test has to set up onModal first.
    int showChoice(const kit::Message& message) override {
        messages.push_back(message);
        return Boxes().ask(message);
    }

private:
    // Gives ask() as a way in to the showChoice of QtDialogs, which RealChoices can't inherit
    // beside its scripted base without mixing the two.
    struct Boxes : kit::QtDialogs {
        int ask(const kit::Message& message) { return showChoice(message); }
    };
};

} // namespace

// Needs a real message box, as the question is whether it and its buttons stay on the screen with
// 3000 new families, both before and after the details are unfolded.
TEST_F(ExchangeTest, AConfirmationWithManyNewFamiliesFitsTheScreen) {
    QByteArray file = "Plantenavn;Plantefamilie\r\n";
    for (int i = 1; i <= 3000; ++i)
        file += QStringLiteral("Plante %1;Familie nummer %1\r\n").arg(i).toUtf8();
    const QString path = writeFile("mange.csv", file);
    // The plain pointer is kept to script the file after install() has taken over ownership. It
    // must not be used once the previous dialogs are back.
    auto* real = new RealChoices;
    std::unique_ptr<kit::Dialogs> previous =
        kit::Dialogs::install(std::unique_ptr<RealChoices>(real));
    real->chooseFileNext(path);

    bool asked = false;
    onModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        asked = true;
        // The area without task bars and the like, on the screen where the box really is.
        const QRect screen = box->screen()->availableGeometry();
        // Checks the window with its frame, then each button in screen coordinates, since a button
        // may lie outside even when it belongs to the box.
        auto fits = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(screen.contains(box->frameGeometry()))
                << box->frameGeometry().height() << " px tall";
            for (QAbstractButton* button : box->buttons())
                EXPECT_TRUE(
                    screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        };
        // Measured here for the first time, with the details still folded away.
        fits("shown");
        // The text names the first families; the details list every one, scrolling.
        EXPECT_TRUE(box->text().contains("Familie nummer 10, og 2990 flere (se detaljerne)"));
        // 3000 families, one on each line, have 2999 line breaks between them. The text above
        // names 10 and counts the other 2990.
        EXPECT_EQ(box->detailedText().count(u'\n'), 2999);
        QAbstractButton* cancel = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            // In a QMessageBox the button that unfolds the details has the action role. It is
            // found by role because its caption is Qt's own.
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                QTest::mouseClick(button, Qt::LeftButton);
            if (button->text() == "Annuller")
                cancel = button;
        }
        // Lets the box take its new size before it is measured again.
        QApplication::processEvents();
        fits("with its details");
        ASSERT_NE(cancel, nullptr);
        // The import is still waiting for an answer; this closes the box and lets the call below
        // return.
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    importPlantsFromFile(*dm, source.get());
    // Puts the fixture's dialogs back and destroys the ones installed above, so "real" is no
    // longer valid from here.
    kit::Dialogs::install(std::move(previous));
    EXPECT_TRUE(asked);
    EXPECT_EQ(plants().recordCount(), 0);
}

TEST_F(ExchangeTest, ImportRefusesWhileTheDataFolderIsReadOnly) {
    db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::HeldByOtherProgram);
    // The mark is set before the tables are opened again, as when the program starts on a folder
    // that another program holds.
    openTables();
    importPlantsFromFile(*dm, source.get());
    // The refusal comes before the user is asked for a file, so nobody picks one in vain.
    EXPECT_TRUE(dialogs->fileRequests.empty());
    EXPECT_EQ(
        dialogs->texts(kit::MessageIcon::Warning),
        QStringList{kit::readOnlyMessage(db::ReadOnlyCause::HeldByOtherProgram, "Planter.db")});
    EXPECT_EQ(plants().recordCount(), 0);
}

// The reading must follow the separator of the file and not the user's locale; the locale decides
// only how the stored values are shown afterwards.
TEST_F(ExchangeTest, NumbersAreReadAsTheFileWritesThemInAnyLocale) {
    // Written in Denmark (";" and decimal commas), read in England; and the other way.
    const QString danish = writeFile("dansk.csv", "Plantenavn;Antal;Pris\r\n"
                                                  "Tulipan;12,5;1234,50\r\n"
                                                  "Krokus;2,125;\r\n"
                                                  "Lilje;1.234;\r\n");
    // In a file separated by commas the same "1.234" is a decimal number. The price holds a comma
    // and is therefore quoted.
    const QString english = writeFile("english.csv", "Plantenavn,Antal,Pris\r\n"
                                                     "Rose,1.234,\"1,234.50\"\r\n");
    const struct {
        QLocale::Language language;
        QString path;
        QStringList rows;
        QString details;
    } cases[] = {
        {QLocale::English,
         danish,
         {"Tulipan|12.5|1234.50", "Krokus|2.125|"},
         QString::fromUtf8("Linje 4: Antal: \"1.234\" kan læses både som 1.234 og som 1234.")},
        {QLocale::Danish, english, {"Rose|1,234|1234,50"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QLocale::setDefault(QLocale(c.language));
        openTables();
        dialogs->clear();
        dialogs->chooseFileNext(c.path);
        dialogs->chooseNext(0);
        importPlantsFromFile(*dm, source.get());
        ASSERT_FALSE(dialogs->messages.empty());
        // An empty text in the second case: nothing was refused or remarked on.
        EXPECT_EQ(dialogs->messages[0].details, c.details);
        // Picks the plants of this round by number. After the first file there are 2 plants and 2
        // are expected, so Regnr > 0; after the second 3 and 1, so Regnr > 2. This needs numbering
        // without gaps.
        plants().setFilter(
            QStringLiteral("Regnr > %1").arg(plants().recordCount() - int(c.rows.size())));
        QStringList shown;
        // Uses the text as it is edited, which has the decimal sign of the locale but no currency.
        for (int row = 0; row < plants().rowCount(); ++row)
            shown << QStringList{plants().rowEditText(row,
                                                      plants().fieldByName("Plantenavn").index()),
                                 plants().rowEditText(row, plants().fieldByName("Antal").index()),
                                 plants().rowEditText(row, plants().fieldByName("Pris").index())}
                         .join(u'|');
        EXPECT_EQ(shown, c.rows);
        plants().setFilter(QString());
    }
}

namespace {

// Stops the work once it has come `at` units far.
struct StopAt : exchange::Progress {
    explicit StopAt(qint64 at)
        : at(at) {}
    // With 0 the very first call already says stop. It keeps no count of its own, so one object
    // can serve several runs.
    bool proceed(qint64 done, qint64) override { return done < at; }
    qint64 at;
};

} // namespace

// Goes below the menu to call the check and the storing directly, stops both at chosen points, and
// then stores the same plan whole.
TEST_F(ExchangeTest, AStoppedImportLeavesEveryTableAsItWas) {
    addPlant({{"Plantenavn", "Først"}});
    QByteArray file = "Plantenavn;Plantefamilie\r\n";
    // The remainder of i by 3 spreads the plants over three new families, "Ny familie 0" to "Ny
    // familie 2".
    for (int i = 1; i <= 1000; ++i)
        file += QStringLiteral("Plante %1;Ny familie %2\r\n").arg(i).arg(i % 3).toUtf8();
    const csv::Document document = csv::read(file);
    const auto mapping = mappingFromHeader(document.records.front().fields);
    ASSERT_TRUE(mapping);
    const int families = dm->FamilieTable->recordCount();

    // Stopped halfway through the 1000 rows, the check returns no plan at all rather than one for
    // the rows it has seen.
    StopAt duringTheCheck(500);
    EXPECT_FALSE(checkPlants(document, *mapping, *dm, -1, &duringTheCheck));
    const std::optional<ImportPlan> plan = checkPlants(document, *mapping, *dm, -1);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->rows.size(), 1000u);
    // 0 stops at the first report of progress, 600 after part of the work is done and has to be
    // undone.
    for (qint64 at : {0, 600}) {
        SCOPED_TRACE(at);
        StopAt stop(at);
        EXPECT_TRUE(storePlants(*dm, *plan, true, &stop).cancelled);
        // Looked at twice: in the open tables and after they are opened again, so that neither the
        // memory nor the files on disk keep a trace.
        for (bool reopened : {false, true}) {
            if (reopened)
                openTables();
            EXPECT_EQ(plants().recordCount(), 1);
            EXPECT_EQ(dm->RegTable->recordCount(), 1);
            EXPECT_EQ(dm->FamilieTable->recordCount(), families);
        }
    }
    // Stored whole, numbered on from the counter, the counter holding every number.
    const StoreResult stored = storePlants(*dm, *plan, true);
    EXPECT_EQ(stored.stored, 1000);
    openTables();
    EXPECT_EQ(plants().recordCount(), 1001);
    // The plant from before and the 1000 new ones have one row each in the counter's table.
    EXPECT_EQ(dm->RegTable->recordCount(), 1001);
    EXPECT_EQ(dm->FamilieTable->recordCount(), families + 3);
    plants().last();
    EXPECT_EQ(plants().fieldByName("Regnr").asInteger(), 1001);
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), "Plante 1000");
}

TEST_F(ExchangeTest, ALargeFileIsReadAgainAsItIsStoredAndMustNotChangeMeanwhile) {
    // A file too large to keep its rows is checked, then read and checked again row
    // by row as it is stored; the same holds for any file whose rows were not kept.
    QByteArray bytes = "Plantenavn;Antal\r\n";
    // The amount is the number of the plant and a half, so a row stored with the wrong line's
    // value would show: plant 600 has 600,5.
    for (int i = 1; i <= 600; ++i)
        bytes += QStringLiteral("Plante %1;%2,5\r\n").arg(i).arg(i).toUtf8();
    const QString path = writeFile("stor.csv", bytes);
    // Leaves the file open and the reader in place, because storePlants reads the rows again
    // through them. The caller must keep both alive until the storing is done.
    const auto check = [&](QFile& file, csv::Reader& reader) {
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(reader.start());
        csv::Record header;
        EXPECT_TRUE(reader.next(header));
        const auto mapping = mappingFromHeader(header.fields);
        // Reading the header moved the reader past it; checkPlants is to start from the top of the
        // file.
        reader.restart();
        std::optional<ImportPlan> plan = checkPlants(reader, *mapping, *dm, -1);
        // Dropping the rows and clearing the flag gives the plan of a file too large to keep,
        // without the test having to write one. The count in "accepted" stays.
        plan->rows.clear();
        plan->rowsKept = false;
        return std::pair(*mapping, *plan);
    };
    {
        QFile file(path);
        csv::Reader reader(file, 512); // in parts smaller than a few rows
        const auto [mapping, plan] = check(file, reader);
        EXPECT_EQ(plan.accepted, 600);
        const StoreResult stored = storePlants(*dm, reader, mapping, plan, true, -1);
        EXPECT_EQ(stored.stored, 600);
        EXPECT_FALSE(stored.fileChanged);
    }
    openTables();
    ASSERT_EQ(plants().recordCount(), 600);
    plants().last();
    EXPECT_EQ(plants().fieldByName("Plantenavn").asString(), "Plante 600");
    EXPECT_EQ(plants().fieldByName("Antal").asFloat(), 600.5);

    // Changed between the check and the storing: nothing is stored.
    QFile file(path);
    csv::Reader reader(file, 512);
    const auto [mapping, plan] = check(file, reader);
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
    // The file ends in "600,5" and a line end, so five bytes from the end is the second 0. The 9
    // turns it into "609,5", a valid number of the same length: neither the file's size nor a
    // refused row gives the change away.
    writer.seek(bytes.size() - 5);
    writer.write("9");
    // Closing puts the changed byte in the file before the reader goes over it again.
    writer.close();
    const StoreResult stored = storePlants(*dm, reader, mapping, plan, true, -1);
    EXPECT_TRUE(stored.fileChanged);
    openTables();
    // The 600 are those of the first part. The changed row is the very last, so the 599 good rows
    // before it must not be kept either.
    EXPECT_EQ(plants().recordCount(), 600);
    EXPECT_EQ(dm->RegTable->recordCount(), 600);
}

TEST_F(ExchangeTest, AFileOfManyRefusedRowsTellsTheFirstOnesAndCountsTheRest) {
    QByteArray file = "Plantenavn;Antal\r\n";
    // Five rows more than the report keeps, each wrong in two ways: no name, and an amount that is
    // no number.
    for (int i = 1; i <= kMostLinesKept + 5; ++i)
        file += QByteArray(";x\r\n");
    dialogs->chooseFileNext(writeFile("afvist.csv", file));
    importPlantsFromFile(*dm, source.get());
    // With no acceptable row there is nothing to confirm or store, so one message is all the user
    // gets.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const QStringList details = dialogs->messages[0].details.split(u'\n');
    // The lines kept and one more that counts the rest.
    ASSERT_EQ(details.size(), kMostLinesKept + 1);
    EXPECT_EQ(details.front(),
              QString::fromUtf8("Linje 2: Antal: \"x\" er ikke et tal. Plantenavn mangler."));
    EXPECT_EQ(details.back(), QString::fromUtf8("… og 5 linjer mere."));
    EXPECT_EQ(plants().recordCount(), 0);
}
