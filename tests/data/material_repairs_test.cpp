// Materials that no project showed: stored while no project was current, or kept
// under an old name of their project. The data module refuses the first kind from
// now on; the repair at start gives both kinds their project again, once.
#include "data/material_repairs.h"
#include "db/access.h"
#include "dm_fixture.h"
#include "kit/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

using kit::MessageIcon;

class MaterialRepairsTest : public DmTest {
protected:
    // Writes rows into a table file as an earlier version left them, then opens the
    // data module again on the folder.
    void store(const char* file, const char* columns, const QStringList& rows) {
        dm.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QDir(folder).filePath(file).toUtf8().constData(), &db), SQLITE_OK);
        const QString table = QString::fromLatin1(file).section('.', 0, 0);
        for (const QString& row : rows) {
            const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                    .arg(table, QLatin1String(columns), row);
            EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr),
                      SQLITE_OK)
                << sqlite3_errmsg(db);
        }
        sqlite3_close(db);
        reopen();
    }
    void storeProjects(const QStringList& rows) {
        store("Zudev.DB", "Regnr, Arbejdet, Planlagt", rows);
        QStringList numbers;
        for (qsizetype n = 1; n <= rows.size(); ++n)
            numbers << QString::number(n);
        store("Haveregnr.db", "Regnr", numbers);
    }
    // Runs SQL on the materials' file as another tool would.
    void runSql(const QString& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QDir(folder).filePath("Materialer.db").toUtf8().constData(), &db),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    void storeMaterials(const QStringList& rows) {
        store("Materialer.db", "Regnr, Arbejdet, Materialer, Antal, Pris, Forhandler", rows);
    }

    // Every stored row of a table, as a later start reads it, its fields joined by "|".
    QStringList rowsOf(db::Table* TDM::*which, const QStringList& fields) {
        TDM module;
        db::Table& table = *(module.*which);
        table.setMasterSource(nullptr, {});
        table.open();
        QStringList rows;
        for (table.first(); !table.eof(); table.next()) {
            QStringList values;
            for (const QString& f : fields)
                values << table.fieldByName(f).asString();
            rows << values.join('|');
        }
        DM = dm.get();
        return rows;
    }
};

const QStringList kMaterialFields{"Regnr", "Arbejdet", "Materialer"};

TEST_F(MaterialRepairsTest, AMaterialWithoutACurrentProjectIsRefused) {
    db::Table& materials = *dm->MaterialeTable;
    struct Case {
        int language;
        const char* refusal;
    } cases[] = {{-1, "Vælg eller opret først et anlæg."},
                 {0, "Select or create a project first."},
                 {3, "Wählen oder erstellen Sie zuerst eine Anlage."}};
    for (const Case& c : cases) {
        kit::setInterfaceLanguage(c.language);
        dialogs->clear();
        EXPECT_THROW(materials.insert(), db::Abort);
        EXPECT_THROW(materials.append(), db::Abort);
        EXPECT_EQ(dialogs->texts(MessageIcon::Warning),
                  QStringList(2, QString::fromUtf8(c.refusal)));
        EXPECT_EQ(materials.state(), db::TableState::Browse);
    }
    kit::setInterfaceLanguage(-1);

    // A project being entered is current: its materials take its number and name.
    dm->HaveTable->append();
    dm->HaveTable->fieldByName("Arbejdet").setAsString("Hæk");
    materials.append();
    materials.fieldByName("Materialer").setAsString("Bøgeplanter");
    materials.post();
    dm->HaveTable->post();
    EXPECT_EQ(rowsOf(&TDM::MaterialeTable, kMaterialFields), QStringList{"1|Hæk|Bøgeplanter"});
}

// Materials without a project go to one new project, numbered by the counter and
// not planned; materials under an old name of their project take its present name.
// A material of a project that is gone, and one whose line its project lists under
// the present name already, stay as they are. Nothing moves a second time.
TEST_F(MaterialRepairsTest, LooseAndDetachedMaterialsGetTheirProject) {
    storeProjects({"1, 'Hæk', 'Ja'", "2, 'Højbed', 'Nej'"});
    storeMaterials({"NULL, NULL, 'Sten', 4, 12.5, 'Grusgraven'", "NULL, NULL, 'Sand', 2, 30, NULL",
                    "1, 'Gammel hæk', 'Bøgeplanter', 20, 25, 'Planteskolen'",
                    "1, 'Hæk', 'Muld', 1, 40, NULL", "1, 'Hækken', 'Muld', 1, 40, NULL",
                    "2, 'Højbed', 'Brædder', 6, 45, NULL", "7, 'Pergola', 'Træ', 4, 99.5, NULL"});
    dm->HaveTable->last();

    const data::MaterialRepairs done = data::repairMaterials(*dm);
    EXPECT_EQ(done.withoutProject, 2);
    EXPECT_EQ(done.renamed, 1);
    EXPECT_EQ(done.project, 3);
    EXPECT_EQ(rowsOf(&TDM::HaveTable, {"Regnr", "Arbejdet", "Planlagt"}),
              (QStringList{"1|Hæk|Ja", "2|Højbed|Nej", "3|Materialer uden anlæg|Nej"}));
    EXPECT_EQ(rowsOf(&TDM::HaveRegTable, {"Regnr"}), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(rowsOf(&TDM::MaterialeTable, kMaterialFields),
              (QStringList{"1|Hæk|Bøgeplanter", "1|Hæk|Muld", "1|Hækken|Muld", "2|Højbed|Brædder",
                           "3|Materialer uden anlæg|Sand", "3|Materialer uden anlæg|Sten",
                           "7|Pergola|Træ"}));
    // The projects window finds them through the link; the current project is kept.
    EXPECT_EQ(dm->HaveTable->fieldByName("Arbejdet").asString(), "Højbed");
    dm->HaveTable->last();
    EXPECT_EQ(dm->MaterialeTable->recordCount(), 2);
    EXPECT_TRUE(dialogs->messages.empty());

    EXPECT_EQ(data::repairMaterials(*dm).renamed + data::repairMaterials(*dm).withoutProject, 0);
    EXPECT_EQ(rowsOf(&TDM::HaveTable, {"Regnr"}).size(), 3);
}

// A project of that name left by a start that ended before its materials moved
// takes them: no second one is made.
TEST_F(MaterialRepairsTest, AnExistingProjectForLooseMaterialsIsUsed) {
    storeProjects({"1, 'Materialer uden anlæg', 'Nej'", "2, 'Hæk', 'Nej'"});
    storeMaterials({"NULL, NULL, 'Sten', 4, 12.5, NULL"});
    const data::MaterialRepairs done = data::repairMaterials(*dm);
    EXPECT_EQ(done.withoutProject, 1);
    EXPECT_EQ(done.project, 1);
    EXPECT_EQ(rowsOf(&TDM::HaveTable, {"Regnr"}), (QStringList{"1", "2"}));
    EXPECT_EQ(rowsOf(&TDM::MaterialeTable, kMaterialFields),
              QStringList{"1|Materialer uden anlæg|Sten"});
}

// A number another tool wrote that the field cannot read is kept as stored: such a
// material is neither without a project nor moved, and no project is made for it.
TEST_F(MaterialRepairsTest, AMaterialWhoseNumberCannotBeReadStaysAsStored) {
    storeProjects({"1, 'Hæk', 'Nej'"});
    storeMaterials(
        {"'nr. 1', NULL, 'Kompost', 1, 10, NULL", "'nr. 1', 'Gammel', 'Muld', 1, 40, NULL"});
    const data::MaterialRepairs done = data::repairMaterials(*dm);
    EXPECT_EQ(done.withoutProject + done.renamed, 0);
    EXPECT_EQ(rowsOf(&TDM::HaveTable, {"Arbejdet"}), QStringList{"Hæk"});
    EXPECT_EQ(rowsOf(&TDM::MaterialeTable, {"Regnr", "Arbejdet"}),
              (QStringList{"nr. 1|", "nr. 1|Gammel"}));
}

TEST_F(MaterialRepairsTest, DataThatCanOnlyBeLookedAtIsLeftAlone) {
    storeProjects({"1, 'Hæk', 'Nej'"});
    storeMaterials({"NULL, NULL, 'Sten', 4, 12.5, NULL", "1, 'Gammel', 'Muld', 1, 40, NULL"});
    db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::HeldByOtherProgram);
    const data::MaterialRepairs done = data::repairMaterials(*dm);
    db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
    EXPECT_EQ(done.withoutProject + done.renamed, 0);
    EXPECT_EQ(rowsOf(&TDM::MaterialeTable, {"Arbejdet"}), (QStringList{"", "Gammel"}));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST(MaterialRepairNotice, SaysWhatMovedInTheUsersLanguage) {
    const data::MaterialRepairs both{.renamed = 2, .withoutProject = 1, .project = 12};
    EXPECT_EQ(data::repairNotice(both, -1),
              QString::fromUtf8("1 materiale hørte ikke til noget anlæg. Det står nu under "
                                "anlægget \"Materialer uden anlæg\" (nr. 12), hvor det kan ses, "
                                "ændres eller slettes.\n\n2 materialer stod under et tidligere "
                                "navn på deres anlæg. De hører nu til anlægget igen."));
    EXPECT_EQ(data::repairNotice({.renamed = 1}, 0),
              "1 material was filed under an earlier name of its project. It belongs to the "
              "project again now.");
    EXPECT_EQ(data::repairNotice({.withoutProject = 3, .project = 4}, 3),
              QString::fromUtf8("3 Materialien gehörten zu keiner Anlage. Sie stehen jetzt unter "
                                "der Anlage \"Materialer uden anlæg\" (Nr. 4), wo sie angesehen, "
                                "geändert oder gelöscht werden können."));
    for (int language = -1; language <= 3; ++language)
        EXPECT_TRUE(data::repairNotice(both, language).has_value()) << language;
    EXPECT_FALSE(data::repairNotice({}, -1).has_value());
    EXPECT_FALSE(data::repairNotice(both, 4).has_value());
}

} // namespace

// The repair at start waits for the materials of a large garden, which are read
// after the main window shows; a small garden's are there at once.
TEST_F(MaterialRepairsTest, TheRepairRunsOnceTheMaterialsAreRead) {
    for (const int many : {3, 6000}) {
        SCOPED_TRACE(many);
        storeProjects({"1, 'Hæk', 'Ja'"});
        // One loose material among many of the project, these written at once.
        storeMaterials({"NULL, NULL, 'Sten', 4, 12.5, NULL"});
        dm.reset();
        runSql(QStringLiteral("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n "
                              "WHERE v < %1) INSERT INTO Materialer (Regnr, Arbejdet, Materialer, "
                              "Antal, Pris) SELECT 1, 'Hæk', 'Plante ' || v, 1, 10 FROM n")
                   .arg(many));
        reopen();
        const bool arriving = dm->MaterialeTable->rowsArriving();
        EXPECT_EQ(arriving, many > 3);
        QObject context;
        int runs = 0;
        data::MaterialRepairs done;
        data::whenMaterialsAreRead(*dm, &context, [&] {
            ++runs;
            done = data::repairMaterials(*dm);
        });
        EXPECT_EQ(runs, arriving ? 0 : 1);
        for (int i = 0; i < 50 && runs == 0; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(runs, 1);
        EXPECT_EQ(done.withoutProject, 1);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(runs, 1);
        // The next start finds nothing to repair.
        EXPECT_EQ(data::repairMaterials(*dm).withoutProject, 0);
        dm.reset();
        for (const char* file : {"Materialer.db", "Zudev.DB", "Haveregnr.db"})
            QFile::remove(QDir(folder).filePath(file));
        data::makeDataFolder(folder);
        reopen();
    }
}
