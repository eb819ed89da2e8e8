// Looking at data that another program writes (or that cannot be written): every
// control and button of the plant windows that would change something refuses with
// the read-only message, before it asks anything, and nothing changes on disk.
#include "db/access.h"
#include "db/table.h"
#include "kit/db_date_edit.h"
#include "kit/db_grid.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/db_memo.h"
#include "kit/db_navigator.h"
#include "kit/engine_messages.h"
#include "plants/def_form.h"
#include "plants/navne_form.h"
#include "reg_fixture.h"

#include <QCryptographicHash>
#include <QDirIterator>

namespace {

using kit::MessageIcon;

// SetUp fills the folder, reopens it read-only and keeps a digest of every file. Each test then
// performs actions and hands them to expectRefused, which compares messages, table states and
// files with that starting point.
class Browsing : public RegFormTest {
protected:
    void SetUp() override {
        RegFormTest::SetUp();
        // Plants and picture must be written now, while the tables still accept changes.
        addPlants({"Rose", "Tulipan"});
        writePicture(plantPicture(1), QSize(40, 30), Qt::red);
        // The tables as the program opens them when another program writes the folder.
        dm->closeTables();
        // The cause is set between closing and opening, so that every table is opened under it.
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::HeldByOtherProgram);
        for (db::Table* table : dm->tablesInOpeningOrder())
            table->open();
        plants().first();
        // The digests are taken last, so anything the reopening itself does to the files is
        // already part of the starting point.
        stored = folderContents();
    }

    void TearDown() override {
        RegFormTest::TearDown();
        // The setting belongs to the alias, not to this fixture; left in place it would reach
        // later tests that write there.
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
    }

    void closeWindows() override {
        // Both windows were built on the fixture's data source, so they go before the base closes
        // its own. Resetting an empty pointer does nothing, so tests that opened neither may pass
        // here too.
        def.reset();
        names.reset();
        RegFormTest::closeWindows();
    }

    // Every file of the data folder with a digest of its bytes.
    QStringList folderContents() const {
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            // Path and digest together reveal a file that was added, removed, renamed or
            // rewritten.
            files << it.filePath() + ' ' +
                         QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
        }
        // QDirIterator promises no order, and the lists are compared element by element.
        files.sort();
        return files;
    }

    // The action was refused with the read-only message alone, and changed nothing.
    void expectRefused(const char* what) {
        SCOPED_TRACE(what);
        // Comparing the whole list means that a second message or a question fails the check as
        // well.
        EXPECT_EQ(dialogs->texts(),
                  QStringList{kit::readOnlyMessage(db::ReadOnlyCause::HeldByOtherProgram)});
        EXPECT_TRUE(dialogs->fileRequests.empty());
        // A table left in Insert or Edit would hold a pending change that the files do not show
        // yet.
        for (db::Table* table : dm->tablesInOpeningOrder())
            EXPECT_EQ(table->state(), db::TableState::Browse) << table->tableName().toStdString();
        EXPECT_EQ(folderContents(), stored);
        // Messages accumulate, so the next action must start from an empty list.
        dialogs->clear();
    }

    QStringList stored;
    std::unique_ptr<TDefForm> def;
    std::unique_ptr<TNavneForm> names;
};

TEST_F(Browsing, TheRegistrationWindowChangesNothing) {
    // With Yes as the answer and a picture file ready, an action that got past the refusal would
    // carry its change through and be noticed.
    dialogs->defaultAnswer = kit::Answer::Yes;
    dialogs->chooseFileNext(plantPicture(1));
    open();
    // The actions run one after another on the same window and the same current plant, so each
    // also relies on the earlier ones having changed nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"typing a name", [&] { type(reg->DBEdit1, "x"); }},
        {"typing a quantity", [&] { type(reg->DBEdit12, "2"); }},
        {"typing a note", [&] { type(reg->DBMemo1, "x"); }},
        {"typing a date", [&] { type(reg->DBDateEdit1, "1"); }},
        {"choosing a family", [&] { choose(reg->DBLookupComboBox1, "Rosenfamilien"); }},
        {"Indsæt plante", [&] { QTest::mouseClick(reg->SpeedButton1, Qt::LeftButton); }},
        {"Hent billede", [&] { QTest::mouseClick(reg->SpeedButton3, Qt::LeftButton); }},
        {"deleting the plant", [&] { reg->DBNavigator1->press(kit::DBNavigator::Delete); }},
    };
    for (const auto& [what, act] : actions) {
        act();
        expectRefused(what);
    }
    // The refused letter must not linger in the control either.
    EXPECT_EQ(reg->DBEdit1->text(), "Rose");
    EXPECT_EQ(plants().recordCount(), 2);

    // Closing writes no size and says nothing more.
    kit::setOuterSize(reg.get(), QSize(900, 700));
    clickLuk();
    EXPECT_FALSE(reg->isVisible());
    // expectRefused cleared the earlier messages, so any found here would come from closing.
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(folderContents(), stored);
}

TEST_F(Browsing, TheListWindowsChangeNothing) {
    dialogs->defaultAnswer = kit::Answer::Yes;
    def = std::make_unique<TDefForm>(source.get());
    def->show();
    QApplication::processEvents();
    def->DBNavigator1->press(kit::DBNavigator::Insert);
    expectRefused("a new family");
    def->DBNavigator2->press(kit::DBNavigator::Delete);
    expectRefused("deleting a plant type");
    def->DBGrid1->setFocus();
    // The key goes to the grid itself, since no cell editor is open yet.
    QTest::keyClick(def->DBGrid1, 'x');
    expectRefused("typing into the family list");
    def.reset();

    names = std::make_unique<TNavneForm>(source.get());
    names->show();
    QApplication::processEvents();
    // Deleting comes first, while the default answer is still Yes, so a confirmation asked too
    // early would show up as an extra message.
    QTest::mouseClick(names->Button3, Qt::LeftButton);
    expectRefused("Slet plante");
    QTest::mouseClick(names->Button2, Qt::LeftButton);
    expectRefused("Registrer ny plante");
    type(names->DBEdit1, "x");
    expectRefused("typing a Danish name");
}

} // namespace
