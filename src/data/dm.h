#pragma once

#include "db/data_source.h"
#include "db/sqlite/table_files_ahead.h"
#include "db/table.h"
#include "kit/language.h"

#include <QObject>
#include <memory>

// The data module: one table object and one data source per table of the data
// folder, shared by every window, with the module's own rules as handlers:
// numbering of new plants and projects from the counters, "Nej" for a new project,
// the line total of a material, no material without a current project, a saved
// project's materials carried along to its name, and one warning for a refused
// duplicate key.
class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject* parent = nullptr);
    ~TDM() override;

    db::Table* RegTable;
    db::Table* PlanteTable;
    db::Table* HaveTable;
    db::Table* HaveRegTable;
    db::Table* FamilieTable;
    db::Table* TypeTable;
    db::Table* MaterialeTable;
    db::Table* NavneTable;
    db::Table* ConfigTable;
    // The garden journal and its tasks: open when their files are there (see
    // openJournalTables); the nine above never depend on them.
    db::Table* DagbogTable;
    db::Table* OpgaverTable;

    db::DataSource* RegSource;
    db::DataSource* PlanteSource;
    db::DataSource* HaveSource;
    db::DataSource* HaveRegSource;
    db::DataSource* FamilieSource;
    db::DataSource* TypeSource;
    db::DataSource* MaterialeSource;
    db::DataSource* NavneSource;
    db::DataSource* ConfigSource;
    db::DataSource* DagbogSource;
    db::DataSource* OpgaverSource;

    // The tables in the order the main window opens them ("Config.DB" first).
    std::vector<db::Table*> tablesInOpeningOrder() const;

    // The journal tables, "Dagbog.db" and "Opgaver.db".
    std::vector<db::Table*> journalTables() const;
    // Opens the journal tables that are closed; throws the engine's error when one
    // cannot be opened. A garden whose journal cannot be opened (a server garden not
    // yet given the tables) still works without it; the journal's windows call this
    // and so show why.
    void openJournalTables();
    bool journalOpen() const;

    // Opens the files of the tables the main window opens, on the calling thread, for
    // the module's tables to take over when they open. Nothing is opened ahead when
    // the data folder cannot even be named: the first table to open reports it.
    static std::unique_ptr<db::TableFilesAhead> openTablesAhead();

    // Settles every pending change by the browse-mode rule, then closes every table.
    // A post that fails is reported with its message and the other tables still close.
    void closeTables();

    // Handlers.
    void PlanteTableAfterInsert(db::Table& table);
    void HaveTableAfterInsert(db::Table& table);
    void MaterialeTableCalcFields(db::Table& table);
    // A material needs a project to belong to: with none current, a new one is refused.
    void MaterialeTableAfterInsert(db::Table& table);
    // A project's editing has ended (saved, or given up): materials that carry its
    // number under another name are given its name, so a renamed project keeps them.
    void HaveTableEditingEnded(db::Table& table);
    void PlanteTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& action);
    void HaveTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& action);
    void HaveRegTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& action);
    void FamilieTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& action);
    void TypeTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& action);
    void MaterialeTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& action);
    void NavneTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& action);
    // The kind's name in the interface language.
    void DagbogTableCalcFields(db::Table& table);
    // Whose task it is, its repeat and whether it is due, in the interface language.
    void OpgaverTableCalcFields(db::Table& table);

    // The name a journal entry or task shows for its owner: the plant's name or the
    // project's designation with its number, or the garden.
    QString ownerName(const QString& ownerCode, int regnr) const;

private:
    class EditingEndLink;

    // A table of the data folder as its schema describes it.
    static void setUp(db::Table& table, const QString& fileName);
    db::Table* makeTable(const char* name, const QString& fileName, db::DataSource*& source,
                         const char* sourceName);

    std::unique_ptr<EditingEndLink> haveEditingEnd_;
    class OwnerNames;
    std::unique_ptr<OwnerNames> ownerNames_;
};

// The one data module of the program, set while it exists.
extern TDM* DM;

// The text of the duplicate-key warning, the same in every language.
extern const char* const kDuplicateKeyWarning;

// The refusal of a new material while no project is current, in the five languages.
extern const kit::LanguageTexts kNoProjectForMaterial;
