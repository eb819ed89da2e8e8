// The plant-name catalogue window as a user drives it: its layout, the search by
// Danish or Latin name with Enter for the next entry, adding, saving and deleting
// entries with the count and the question in each language, and the registration
// window's pick list seeing the changes.
#include "data/schema.h"
#include "db/sqlite/table_file.h"
#include "db/table.h"
#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/edit.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "localize/form_localizer.h"
#include "localize/form_resizer.h"
#include "overview/easy_find.h"
#include "plants/navne_form.h"
#include "plants/reg_form.h"
#include "plants_fixture.h"
#include "qt_printers.h"

namespace {

using kit::Answer;
using kit::MessageIcon;

// Fixture for driving one catalogue window over the data module's real table. A test normally
// calls catalogue() first, which replaces the table's file, then open(), then clicks and types;
// results are read from the table through names() or from the window's own controls. A test that
// loops has to drop the form before catalogue() runs again, since the window's controls show that
// same table.
class NavneFormTest : public PlantsTest {
protected:
    void closeWindows() override { form.reset(); }

    // Replaces the window of an earlier call: the new form is constructed before the assignment
    // destroys the old one, so for a moment both exist. The wait for activation matters because
    // the tests check keyboard focus, which a window that is not active does not have.
    TNavneForm& open() {
        form = std::make_unique<TNavneForm>(source.get());
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }

    // The data module's own table, so its state, current record and pending row are the ones the
    // window is working on.
    db::Table& names() { return *dm->NavneTable; }

    // The catalogue holds exactly these entries (Danish name, Latin name): its file
    // made anew.
    void catalogue(const std::vector<std::pair<QString, QString>>& entries) {
        const data::TableSchema& schema = data::schemaOf(QStringLiteral("Navne.db"));
        std::vector<std::vector<QVariant>> rows;
        // The values go in by position, so the pair must follow the schema's field order: Navn,
        // then Latin.
        for (const auto& [danish, latin] : entries)
            rows.push_back({danish, latin});
        const QString path = names().filePath();
        // The table lets go of its file before the file is deleted and created anew. The path is
        // taken beforehand, while the table is still open.
        names().close();
        // SQLite keeps its write-ahead log and shared-memory index beside the database under these
        // suffixes. A log left behind could be applied to the new file and bring back old pages.
        // Removing one that does not exist simply returns false, which is ignored.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        db::TableFile::create(path, schema.fields, schema.primaryKey, rows);
        names().open();
    }

    QString currentName() { return names().fieldByName("Navn").asString(); }
    // Reads the label's text rather than counting records. Tests can therefore put "?" in the
    // label first and see afterwards whether the window rewrote it.
    QString count() const { return form->Label4->caption(); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::unique_ptr<TNavneForm> form;
};

// A few entries in the table's order, three of them holding "ros".
const std::vector<std::pair<QString, QString>> kGarden{
    {"Alperose", "Rhododendron ferrugineum"},
    {"Bregne", "Dryopteris filix-mas"},
    {"Hunderose", "Rosa canina"},
    {"Krokus", "Crocus vernus"},
    {"Primula", "Primula vulgaris"},
    {"Rosmarin", "Salvia rosmarinus"},
};

TEST_F(NavneFormTest, LayoutAsDesigned) {
    TNavneForm& f = open();
    EXPECT_EQ(f.objectName(), "NavneForm");
    EXPECT_EQ(f.caption(), "Plantenavne");
    EXPECT_EQ(f.size(), QSize(671, 433));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMaximizeButtonHint);

    // The three heading labels supply their own width and height, so only their position is
    // checked; their size may vary with the font.
    const std::vector<std::tuple<QWidget*, QRect, QString>> places{
        {f.Panel1, {0, 0, 226, 433}, ""},
        {f.Label3, {15, 15, f.Label3->width(), f.Label3->height()}, "Find plante"},
        {f.Edit1, {15, 35, 191, 21}, ""},
        {f.RadioButton1, {20, 70, 113, 17}, "Dansk navn"},
        {f.RadioButton2, {20, 100, 113, 17}, "Latinsk navn"},
        {f.Button2, {20, 160, 181, 36}, "Registrer ny plante"},
        {f.Button4, {20, 210, 181, 36}, "Gem"},
        {f.Button3, {20, 260, 181, 36}, "Slet plante"},
        {f.Label4, {20, 330, 181, 21}, ""},
        {f.Button1, {20, 375, 181, 36}, "Luk plantenavne"},
        {f.Label1, {245, 10, f.Label1->width(), f.Label1->height()}, "Dansk navn"},
        {f.DBEdit1, {245, 25, 406, 21}, ""},
        {f.Label2, {245, 55, f.Label2->width(), f.Label2->height()}, "Latinsk navn"},
        {f.DBEdit2, {245, 70, 406, 21}, ""},
        {f.DBGrid1, {245, 110, 406, 301}, ""},
    };
    for (const auto& [control, place, caption] : places) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->geometry(), place);
        // Label4 shows the count, which has tests of its own, so like the edits, the grid and the
        // panel it is listed without a caption and only its place is compared.
        if (!caption.isEmpty()) {
            EXPECT_EQ(control->property("Caption").toString(), caption);
        }
    }
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_FALSE(f.RadioButton2->isChecked());
    EXPECT_EQ(f.DBEdit1->dataField(), "Navn");
    EXPECT_EQ(f.DBEdit2->dataField(), "Latin");
    EXPECT_EQ(f.DBEdit1->dataSource(), dm->NavneSource);

    // The grid: read only, one column per field titled with its name.
    EXPECT_EQ(f.DBGrid1->dataSource(), dm->NavneSource);
    EXPECT_TRUE(f.DBGrid1->readOnly());
    // A fatal check, because the next lines use columns 0 and 1.
    ASSERT_EQ(f.DBGrid1->columns()->count(), 2);
    EXPECT_EQ(f.DBGrid1->columns()->column(0)->title()->caption(), "Navn");
    EXPECT_EQ(f.DBGrid1->columns()->column(1)->title()->caption(), "Latin");

    // The count: centred, grey, bold, 10 points.
    EXPECT_EQ(f.Label4->alignment(), kit::Alignment::Center);
    EXPECT_EQ(f.Label4->fontColor(), kit::designGrey());
    EXPECT_TRUE(f.Label4->font().bold());
    EXPECT_EQ(f.Label4->font().pointSize(), 10);

    // The keyboard starts in the search edit and goes through the panel first.
    EXPECT_TRUE(f.Edit1->hasFocus());
    // Walks nine Tab stops on from the search edit. Qt's focus chain also holds widgets that Tab
    // skips, such as labels, so the inner loop passes over those. Button1 comes first although it
    // is the lowest button on the panel.
    QWidget* at = f.Edit1;
    QStringList order;
    for (int i = 0; i < 9; ++i) {
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus))
            at = at->nextInFocusChain();
        order << at->objectName();
    }
    EXPECT_EQ(order, QStringList({"Button1", "RadioButton1", "RadioButton2", "Button2", "Button3",
                                  "Button4", "DBEdit1", "DBEdit2", "DBGrid1"}));

    EXPECT_EQ(f.QFormLocalizer1->PropNames(), QStringList({"Caption", "Hint", "Columns"}));
    EXPECT_EQ(f.QFormLocalizer1->Source(), source.get());
    EXPECT_EQ(f.EasyFind1->dataSource(), dm->NavneSource);
    EXPECT_EQ(f.findComponent<TFormResizer>(QStringLiteral("FormResizer1")), nullptr);
}

TEST_F(NavneFormTest, OpensAt172x172EveryTime) {
    for (QPoint before : {QPoint(0, 0), QPoint(400, 300)}) {
        open();
        EXPECT_EQ(form->pos(), QPoint(172, 172));
        // Moved away before hiding, so a window that merely kept its last position would fail the
        // next check. This shows the position is set on each show, not just at construction.
        form->move(before);
        form->resize(700, 500);
        form->hide();
        form->show();
        EXPECT_EQ(form->pos(), QPoint(172, 172));
        form.reset();
    }
}

TEST_F(NavneFormTest, SearchesAsOneTypesWithEnterForTheNextEntry) {
    catalogue(kGarden);
    open();
    // Starts on Rosmarin, the last entry and itself a match. Landing on Alperose then shows that
    // typing searches from the top and not from the current record.
    names().last();
    // Mixed case on purpose: "ROs" has to match inside "Alperose", so the search ignores case and
    // finds text anywhere in the name.
    QTest::keyClicks(form->Edit1, "ROs");
    EXPECT_EQ(currentName(), "Alperose");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(currentName(), "Hunderose");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(currentName(), "Rosmarin");
    QTest::keyClick(form->Edit1, Qt::Key_Return); // the last match stays
    EXPECT_EQ(currentName(), "Rosmarin");
    QTest::keyClicks(form->Edit1, "q"); // "rosq" is in no name
    EXPECT_EQ(currentName(), "Rosmarin");

    // The Latin name, from an empty search edit.
    click(form->RadioButton2);
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_TRUE(form->Edit1->hasFocus());
    EXPECT_EQ(currentName(), "Rosmarin");
    // No Danish name contains "cro", so reaching Krokus shows that the Latin field, "Crocus
    // vernus", is now searched. The further "cus v" makes the text "crocus v", which still matches
    // across the space.
    QTest::keyClicks(form->Edit1, "cro");
    EXPECT_EQ(currentName(), "Krokus");
    QTest::keyClicks(form->Edit1, "cus v");
    EXPECT_EQ(currentName(), "Krokus");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(NavneFormTest, EnterWithoutASearchShowsTheSearchErrorAndMovesNothing) {
    catalogue(kGarden);
    open();
    // From Alperose three steps on to Krokus, so that the first Enter comes with the table away
    // from its first record.
    names().moveBy(3);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QTest::keyClicks(form->Edit1, "pri");
    EXPECT_EQ(currentName(), "Primula");
    // This button is already checked, yet clicking it still empties the edit and forgets the
    // search. The Enter that follows gives the second of the two errors expected below, and
    // Primula stays current.
    click(form->RadioButton1); // empties the search edit
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(currentName(), "Primula");
    const QString error = QStringLiteral("No initial Find/Locate done first");
    EXPECT_EQ(dialogs->texts(MessageIcon::Error), QStringList({error, error}));
}

TEST_F(NavneFormTest, CountTextFollowsTheLanguage) {
    std::vector<std::pair<QString, QString>> twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.emplace_back(QStringLiteral("Plante %1").arg(i), QString());
    catalogue(twelve);
    const std::vector<std::pair<int, QString>> cases{
        {-1, "I alt 12 planter"}, {0, "Total 12 plants"},      {1, "I alt 12 planter"},
        {2, "I alt 12 planter"},  {3, "In alles 12 Pflanzen"},
    };
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(language);
        // Set before the window is created, so the count is already in this language when it is
        // first read.
        source->SetActiveLanguage(language);
        open();
        EXPECT_EQ(count(), text);
        form.reset();
    }
}

TEST_F(NavneFormTest, NewEntrySavedWithGemRaisesTheCount) {
    catalogue(kGarden);
    open();
    click(form->Button2);
    EXPECT_TRUE(form->DBEdit1->hasFocus());
    EXPECT_EQ(names().state(), db::TableState::Insert);
    QTest::keyClicks(form->DBEdit1, "Pæon");
    QTest::keyClick(form->DBEdit1, Qt::Key_Tab);
    QTest::keyClicks(form->DBEdit2, "Paeonia lactiflora");
    click(form->Button4);
    EXPECT_EQ(names().state(), db::TableState::Browse);
    // The six entries of kGarden plus the new one.
    EXPECT_EQ(count(), "I alt 7 planter");
    EXPECT_EQ(currentName(), "Pæon");

    // The same pair again is refused with the data module's warning; the entry
    // stays open and the count as it was.
    click(form->Button2);
    QTest::keyClicks(form->DBEdit1, "Pæon");
    form->DBEdit2->setFocus();
    QTest::keyClicks(form->DBEdit2, "Paeonia lactiflora");
    // A marker: a refused save must not touch the count, and any rewriting would replace the "?".
    form->Label4->setCaption("?");
    click(form->Button4);
    EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{kDuplicateKeyWarning});
    EXPECT_EQ(names().state(), db::TableState::Insert);
    EXPECT_EQ(count(), "?");
}

TEST_F(NavneFormTest, SletPlanteAsksInTheLanguageAndDeletesOnlyOnYes) {
    const std::vector<std::tuple<int, Answer, QString, QString>> cases{
        {-1, Answer::No, "Er du sikker på, at du vil slette Bregne ?", "I alt 6 planter"},
        {0, Answer::Yes, "Are you sure, you want to delete Bregne ?", "Total 5 plants"},
        {3, Answer::Yes, "Sind Sie sicher, dass Sie dieser Pflanzen löschen möchten Bregne ?",
         "In alles 5 Pflanzen"},
    };
    for (const auto& [language, answer, question, after] : cases) {
        SCOPED_TRACE(language);
        // Made anew for each case, because a Yes removes Bregne and the next case needs all six
        // entries again.
        catalogue(kGarden);
        source->SetActiveLanguage(language);
        open();
        // One step from Alperose to Bregne, the name the question must contain.
        names().next();
        form->Label4->setCaption("?");
        dialogs->clear();
        dialogs->answer(answer);
        click(form->Button3);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, question);
        EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(dialogs->messages[0].buttons, kit::MessageButtons::YesNo);
        EXPECT_EQ(count(), after); // rewritten either way
        // locate() returns whether the entry was found: still there after No, gone after Yes. The
        // counts above agree, 6 and 5.
        EXPECT_EQ(names().locate("Navn", "Bregne"), answer == Answer::No);
        form.reset();
    }
}

TEST_F(NavneFormTest, SletPlanteOnAnEmptyCatalogueDeletesNothing) {
    catalogue({});
    open();
    dialogs->answer(Answer::Yes);
    click(form->Button3);
    const QStringList shown = dialogs->texts();
    // The question comes first, with nothing between its two spaces because there is no current
    // name. The Yes then leads to an error message, as there is no record to delete.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "Er du sikker på, at du vil slette  ?");
    EXPECT_EQ(dialogs->messages[1].icon, MessageIcon::Error);
    EXPECT_TRUE(names().isEmpty());
}

// What the catalogue window saves or deletes is in the registration window's pick
// list the next time it opens, the Latin name beside the Danish one; an entry left
// unsaved is saved when the window closes.
TEST_F(NavneFormTest, TheRegistrationWindowsPickListSeesTheChanges) {
    catalogue(kGarden);
    open();
    click(form->Button2);
    QTest::keyClicks(form->DBEdit1, "Pæon");
    click(form->Button4);
    // The search makes Bregne the current record, which is the one Button3 deletes.
    QTest::keyClicks(form->Edit1, "bregne");
    dialogs->answer(Answer::Yes);
    click(form->Button3);
    // Tulipan is deliberately not saved with Button4; closing by Button1 has to store it.
    click(form->Button2);
    QTest::keyClicks(form->DBEdit1, "Tulipan");
    click(form->Button1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(names().state(), db::TableState::Browse);
    form.reset();

    TRegForm reg(source.get());
    reg.show();
    // Reads the list as the user sees it and leaves the popup open, since the view is used for
    // choosing further down.
    const auto offered = [&reg] {
        kit::DBLookupComboBox* box = reg.DBLookupComboBox3;
        box->showPopup();
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    };
    const QStringList list = offered();
    EXPECT_TRUE(list.contains("Pæon"));
    EXPECT_TRUE(list.contains("Tulipan"));
    // filter() matches parts of a text, so this would also catch Bregne with its Latin name beside
    // it; contains() above wants the whole item.
    EXPECT_FALSE(list.filter("Bregne").size());
    EXPECT_TRUE(list.contains(QString::fromUtf8("Krokus – Crocus vernus")));

    QAbstractItemView* view = reg.DBLookupComboBox3->view();
    view->setCurrentIndex(
        view->model()->index(list.indexOf(QString::fromUtf8("Krokus – Crocus vernus")), 0));
    QTest::keyClick(view, Qt::Key_Return);
    // Choosing an item in the registration window also moves the catalogue table to that entry.
    EXPECT_EQ(currentName(), "Krokus");
    reg.DBLookupComboBox3->hidePopup();
}

// Closing by "Luk plantenavne" or by the close box saves a pending entry, and drops
// a new one nothing was typed into. A refused one (a duplicate) keeps the window
// open with the warning and the user's text; a second close asks whether to
// discard it, and only Yes does.
TEST_F(NavneFormTest, ClosingSavesAPendingEntryAndARefusedOneKeepsTheWindowOpen) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Luk plantenavne" : "the close box");
        catalogue(kGarden);
        // Both branches of the conditional must have the same type: click() returns nothing, so
        // the bool from close() is cast to void.
        const auto closeWindow = [&] { byButton ? click(form->Button1) : void(form->close()); };
        // Looks for the pair among the saved rows only. The pending row is skipped, as typed but
        // unsaved text would otherwise pass for a stored entry. Reading by row number leaves the
        // current record where it is.
        const auto stored = [&](const QString& danish, const QString& latin) {
            for (int row = 0; row < names().rowCount(); ++row)
                if (!names().isPendingRow(row) && names().rowDisplayText(row, 0) == danish &&
                    names().rowDisplayText(row, 1) == latin)
                    return true;
            return false;
        };

        // First a new entry with nothing typed: the close drops it without a message, and the
        // count stays at six.
        open();
        click(form->Button2);
        closeWindow();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(names().state(), db::TableState::Browse);
        EXPECT_EQ(names().recordCount(), int(kGarden.size()));

        open();
        click(form->Button2);
        QTest::keyClicks(form->DBEdit1, "Pæon");
        QTest::keyClicks(form->DBEdit2, "Paeonia lactiflora");
        closeWindow();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(names().state(), db::TableState::Browse);
        EXPECT_TRUE(stored("Pæon", "Paeonia lactiflora"));
        EXPECT_TRUE(dialogs->messages.empty());

        // Krokus with this Latin name is already in kGarden, so the save at the close is refused.
        open();
        click(form->Button2);
        QTest::keyClicks(form->DBEdit1, "Krokus");
        QTest::keyClicks(form->DBEdit2, "Crocus vernus");
        closeWindow();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(dialogs->texts(MessageIcon::Warning), QStringList{kDuplicateKeyWarning});
        EXPECT_EQ(names().state(), db::TableState::Insert);
        EXPECT_EQ(form->DBEdit1->text(), "Krokus");
        EXPECT_EQ(form->DBEdit2->text(), "Crocus vernus");

        // Emptied so that the question counted below can only come from this close.
        dialogs->clear();
        dialogs->answer(Answer::No);
        closeWindow();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(dialogs->texts(MessageIcon::Question).size(), 1);
        EXPECT_EQ(names().state(), db::TableState::Insert);

        dialogs->clear();
        dialogs->answer(Answer::Yes);
        closeWindow();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(dialogs->texts(MessageIcon::Question).size(), 1);
        EXPECT_EQ(names().state(), db::TableState::Browse);
        // Six from kGarden plus the Pæon saved earlier; the discarded Krokus adds nothing.
        EXPECT_EQ(names().recordCount(), int(kGarden.size()) + 1);
        form.reset();
        dialogs->clear();
    }
}

// Grabs for a person to look at: at design size, larger, and as small as the
// window lets itself be made, which still shows the whole panel.
TEST_F(NavneFormTest, SnapshotsAtDesignSizeLargerAndSmaller) {
    catalogue(kGarden);
    source->SetActiveLanguage(0);
    open();
    names().moveBy(2);
    // At 400 x 300 the window stops at its smallest size, 480 wide and 433 high, so only the last
    // row expects something other than what it asks for.
    const struct {
        const char* file;
        QSize client;
        QSize expected;
    } sizes[] = {{"navneform.png", {671, 433}, {671, 433}},
                 {"navneform-larger.png", {900, 600}, {900, 600}},
                 {"navneform-smaller.png", {400, 300}, {480, 433}}};
    for (const auto& s : sizes) {
        form->resize(s.client);
        QApplication::processEvents();
        const QImage picture = form->grab().toImage();
        EXPECT_TRUE(picture.save(QStringLiteral(PLANTS_SNAPSHOT_DIR "/") + s.file));
        EXPECT_EQ(picture.size(), s.expected);
        // The grid keeps its margins as the window grows or shrinks. QRect's right and bottom are
        // the last pixel inside, so at design size they are 245 + 406 - 1 = 650, which is 671 -
        // 21, and 110 + 301 - 1 = 410, which is 433 - 23.
        EXPECT_EQ(form->DBGrid1->geometry().bottomRight(),
                  QPoint(s.expected.width() - 21, s.expected.height() - 23));
    }
}

} // namespace
