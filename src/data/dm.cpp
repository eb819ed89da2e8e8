#include "dm.h"

#include "db/record.h"
#include "journal.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "material_repairs.h"
#include "schema.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <limits>

TDM* DM = nullptr;

const char* const kDuplicateKeyWarning = "Der findes en tilsvarende registrering i forvejen.";

const kit::LanguageTexts kNoProjectForMaterial{
    "Vælg eller opret først et anlæg.",
    "Select or create a project first.",
    "Velg eller opprett først et anlegg.",
    "Välj eller skapa först en anläggning.",
    "Wählen oder erstellen Sie zuerst eine Anlage.",
};

// Tells the data module when a table's editing ends, also while its controls are
// frozen. Made after the table's other followers (the materials' link to their
// project), so it hears of the change last.
class TDM::EditingEndLink : public db::DataLink {
public:
    EditingEndLink(db::DataSource* source, std::function<void(db::Table&)> ended)
        : ended_(std::move(ended)) {
        setDataSource(source);
    }

    void activeChanged() override { wasEditing_ = false; }
    void stateChanged() override {
        db::Table* t = table();
        const bool editing = t && t->isEditing();
        if (wasEditing_ && !editing && t->state() == db::TableState::Browse)
            ended_(*t);
        wasEditing_ = editing;
    }
    bool followsWhileFrozen() const override { return true; }

private:
    std::function<void(db::Table&)> ended_;
    bool wasEditing_ = false;
};

// The names of the plants and projects by number, read again whenever either
// table's rows have changed.
class TDM::OwnerNames {
public:
    QString name(const db::Table& table, int regnr, const QString& nameField) {
        Names& names = table.objectName() == QLatin1String("PlanteTable") ? plants_ : projects_;
        if (!table.isActive())
            return {};
        const quint64 revision = table.viewRevision();
        if (names.revision != revision || names.rows != table.storedRowCount()) {
            names.byNumber.clear();
            const int at = table.storedIndex(table.fieldByName(QStringLiteral("Regnr")));
            const int nameAt = table.storedIndex(table.fieldByName(nameField));
            for (int row = 0; row < table.storedRowCount(); ++row) {
                const QByteArrayView data = table.storedRowData(row);
                qint64 number = 0;
                if (db::record::readInt(data, at, number, db::FieldType::Integer))
                    names.byNumber.insert(int(number),
                                          QString::fromUtf8(db::record::raw(data, nameAt)));
            }
            names.revision = revision;
            names.rows = table.storedRowCount();
        }
        return names.byNumber.value(regnr);
    }

private:
    struct Names {
        quint64 revision = ~quint64(0);
        int rows = -1;
        QHash<int, QString> byNumber;
    };
    Names plants_;
    Names projects_;
};

namespace {

const kit::LanguageTexts kTheGarden{"Haven", "The garden", "Hagen", "Trädgården", "Der Garten"};
const kit::LanguageTexts kDueToday{"i dag", "today", "i dag", "i dag", "heute"};
const kit::LanguageTexts kOverdue{"forsinket", "overdue", "forsinket", "försenad", "überfällig"};

// The numbers above `last` that stored rows of `target` carry already: a number
// typed over in an earlier version, or written by another tool.
QSet<qint64> numbersTakenAbove(const db::Table& target, qint64 last) {
    const db::Field& regnr = target.fieldByName(QStringLiteral("Regnr"));
    const int at = target.storedIndex(regnr);
    QSet<qint64> taken;
    for (int row = 0; row < target.storedRowCount(); ++row) {
        qint64 number = 0;
        if (db::record::readInt(target.storedRowData(row), at, number, regnr.dataType()) &&
            number > last)
            taken.insert(number);
    }
    return taken;
}

// Gives a new row of `target` the next number of `counter` and records it there;
// with `passTaken`, the next one that no row of `target` carries yet. Numbers are
// 32-bit: once the highest is issued, a new row is refused.
void issueNextNumber(db::Table& counter, db::Table& target, bool passTaken) {
    counter.last();
    const int last = counter.fieldByName("Regnr").asInteger();
    const QSet<qint64> taken = passTaken ? numbersTakenAbove(target, last) : QSet<qint64>();
    qint64 candidate = qint64(last) + 1;
    while (taken.contains(candidate))
        ++candidate;
    if (candidate > std::numeric_limits<qint32>::max()) {
        target.cancel();
        throw db::EngineError(db::ErrorKind::NumbersUsedUp,
                              {.table = counter.tableName(),
                               .limit = QLocale().toString(std::numeric_limits<qint32>::max())});
    }
    const int next = int(candidate);
    counter.append();
    counter.fieldByName("Regnr").setAsInteger(next);
    try {
        counter.post();
    } catch (...) {
        // A number that could not be recorded is not issued: the counter is left as it
        // was, so the next new row tries again instead of posting the failed row first.
        counter.cancel();
        throw;
    }
    // The number as the counter keeps it: on a server shared with other programs the
    // counter gives the next free one when another program took this one meanwhile.
    target.fieldByName("Regnr").setAsInteger(counter.fieldByName("Regnr").asInteger());
}

// A refused duplicate key becomes one warning and a silent abort; any other
// failure goes on to the standard error box.
void warnOfDuplicateKey(const db::EngineError& error, db::PostErrorAction& action) {
    // Returning without touching the action leaves other errors to the default handling.
    if (error.errorCode() != db::KeyViolation)
        return;
    kit::Dialogs::warning(QString::fromUtf8(kDuplicateKeyWarning));
    action = db::PostErrorAction::Abort;
}

} // namespace

TDM::TDM(QObject* parent)
    : QObject(parent) {
    setObjectName("DM");
    RegTable = makeTable("RegTable", "Regnr.db", RegSource, "RegSource");
    PlanteTable = makeTable("PlanteTable", "Planter.db", PlanteSource, "PlanteSource");
    HaveTable = makeTable("HaveTable", "Zudev.DB", HaveSource, "HaveSource");
    HaveRegTable = makeTable("HaveRegTable", "Haveregnr.db", HaveRegSource, "HaveRegSource");
    FamilieTable = makeTable("FamilieTable", "Familie.db", FamilieSource, "FamilieSource");
    TypeTable = makeTable("TypeTable", "Plantetype.db", TypeSource, "TypeSource");
    MaterialeTable =
        makeTable("MaterialeTable", "Materialer.db", MaterialeSource, "MaterialeSource");
    NavneTable = makeTable("NavneTable", "Navne.db", NavneSource, "NavneSource");
    ConfigTable = makeTable("ConfigTable", "Config.DB", ConfigSource, "ConfigSource");
    DagbogTable = makeTable("DagbogTable", "Dagbog.db", DagbogSource, "DagbogSource");
    OpgaverTable = makeTable("OpgaverTable", "Opgaver.db", OpgaverSource, "OpgaverSource");

    // The counters are read only when a number is issued.
    RegTable->setReadWhenUsed(true);
    HaveRegTable->setReadWhenUsed(true);
    MaterialeTable->setMasterSource(HaveSource, "Regnr;Arbejdet");
    haveEditingEnd_ = std::make_unique<EditingEndLink>(
        HaveSource, [this](db::Table& table) { HaveTableEditingEnded(table); });

    using std::placeholders::_1;
    using std::placeholders::_2;
    using std::placeholders::_3;
    PlanteTable->setAfterInsert(std::bind(&TDM::PlanteTableAfterInsert, this, _1));
    HaveTable->setAfterInsert(std::bind(&TDM::HaveTableAfterInsert, this, _1));
    MaterialeTable->setOnCalcFields(std::bind(&TDM::MaterialeTableCalcFields, this, _1));
    MaterialeTable->setAfterInsert(std::bind(&TDM::MaterialeTableAfterInsert, this, _1));
    PlanteTable->setOnPostError(std::bind(&TDM::PlanteTablePostError, this, _1, _2, _3));
    HaveTable->setOnPostError(std::bind(&TDM::HaveTablePostError, this, _1, _2, _3));
    HaveRegTable->setOnPostError(std::bind(&TDM::HaveRegTablePostError, this, _1, _2, _3));
    FamilieTable->setOnPostError(std::bind(&TDM::FamilieTablePostError, this, _1, _2, _3));
    TypeTable->setOnPostError(std::bind(&TDM::TypeTablePostError, this, _1, _2, _3));
    MaterialeTable->setOnPostError(std::bind(&TDM::MaterialeTablePostError, this, _1, _2, _3));
    NavneTable->setOnPostError(std::bind(&TDM::NavneTablePostError, this, _1, _2, _3));
    DagbogTable->setOnCalcFields(std::bind(&TDM::DagbogTableCalcFields, this, _1));
    OpgaverTable->setOnCalcFields(std::bind(&TDM::OpgaverTableCalcFields, this, _1));
    ownerNames_ = std::make_unique<OwnerNames>();

    DM = this;
}

TDM::~TDM() {
    haveEditingEnd_.reset();
    if (DM == this)
        DM = nullptr;
}

void TDM::setUp(db::Table& table, const QString& fileName) {
    const data::TableSchema& schema = data::schemaOf(fileName);
    table.setDatabaseName("Zudev");
    table.setTableName(schema.fileName);
    for (const db::FieldDef& f : schema.fields)
        table.addField(f);
    table.setPrimaryKey(schema.primaryKey);
    table.setIndexFieldNames(schema.indexFieldNames);
}

db::Table* TDM::makeTable(const char* name, const QString& fileName, db::DataSource*& source,
                          const char* sourceName) {
    auto* table = new db::Table(this);
    table->setObjectName(name);
    setUp(*table, fileName);
    source = new db::DataSource(this);
    source->setObjectName(sourceName);
    source->setDataSet(table);
    return table;
}

std::unique_ptr<db::TableFilesAhead> TDM::openTablesAhead() {
    std::vector<db::TableFile::Request> requests;
    try {
        for (const data::TableSchema& schema : data::schemas()) {
            db::Table table;
            setUp(table, schema.fileName);
            requests.push_back(table.fileRequest());
        }
    } catch (const db::EngineError&) {
        return nullptr;
    }
    return std::make_unique<db::TableFilesAhead>(std::move(requests));
}

std::vector<db::Table*> TDM::tablesInOpeningOrder() const {
    // closeTables uses this order as well, so projects are settled before their materials.
    return {ConfigTable,  RegTable,  PlanteTable,    HaveTable, HaveRegTable,
            FamilieTable, TypeTable, MaterialeTable, NavneTable};
}

std::vector<db::Table*> TDM::journalTables() const {
    return {DagbogTable, OpgaverTable};
}

void TDM::openJournalTables() {
    for (db::Table* table : journalTables())
        if (!table->isActive())
            table->open();
}

bool TDM::journalOpen() const {
    return DagbogTable->isActive() && OpgaverTable->isActive();
}

void TDM::closeTables() {
    std::vector<db::Table*> tables = tablesInOpeningOrder();
    for (db::Table* table : journalTables())
        tables.push_back(table);
    // Settle every table first: settling a project may move its materials too.
    for (db::Table* table : tables) {
        if (!table->isActive())
            continue;
        kit::runHandler([table] { table->checkBrowseMode(); });
    }
    for (db::Table* table : tables)
        table->close();
}

void TDM::PlanteTableAfterInsert(db::Table& table) {
    issueNextNumber(*RegTable, table, false);
}

// A project's number could be typed over in the list of earlier versions; such a
// number is passed over, or a new project would meet a key the user cannot change.
void TDM::HaveTableAfterInsert(db::Table& table) {
    issueNextNumber(*HaveRegTable, table, true);
    table.fieldByName("Planlagt").setAsString("Nej");
}

void TDM::MaterialeTableCalcFields(db::Table& table) {
    // The whole-number count is multiplied as a floating-point value: 3 pieces at 12.5 give 37.5.
    table.fieldByName("Ialt").setAsFloat(table.fieldByName("Antal").asInteger() *
                                         table.fieldByName("Pris").asFloat());
}

void TDM::MaterialeTableAfterInsert(db::Table& table) {
    if (HaveTable->isActive() && !HaveTable->isEmpty())
        return;
    // It would be stored with no number and no name: no project would ever show it.
    table.cancel();
    kit::Dialogs::warning(kit::textInInterfaceLanguage(kNoProjectForMaterial));
    throw db::Abort();
}

// The project has been written already: a crash while its materials move leaves
// them for the repair at the next start.
void TDM::HaveTableEditingEnded(db::Table& table) {
    const db::Field& number = table.fieldByName(QStringLiteral("Regnr"));
    if (table.isEmpty() || number.isNull())
        return;
    const int regnr = number.asInteger();
    const QString name = table.fieldByName(QStringLiteral("Arbejdet")).asString();
    // The project is saved whatever happens here; a failure is shown, and the next
    // start tries again.
    kit::runHandler([&] { data::attachMaterialsOfProject(*this, regnr, name); });
}

// This handler and the six below apply the same rule. The table argument goes unused because the
// warning does not say which table refused the row.
void TDM::PlanteTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& a) {
    warnOfDuplicateKey(e, a);
}
void TDM::HaveTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& a) {
    warnOfDuplicateKey(e, a);
}
void TDM::HaveRegTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& a) {
    warnOfDuplicateKey(e, a);
}
void TDM::FamilieTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& a) {
    warnOfDuplicateKey(e, a);
}
void TDM::TypeTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& a) {
    warnOfDuplicateKey(e, a);
}
void TDM::MaterialeTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& a) {
    warnOfDuplicateKey(e, a);
}
void TDM::NavneTablePostError(db::Table&, const db::EngineError& e, db::PostErrorAction& a) {
    warnOfDuplicateKey(e, a);
}

void TDM::DagbogTableCalcFields(db::Table& table) {
    table.fieldByName(QStringLiteral("Slagsnavn"))
        .setAsString(data::journalKindName(table.fieldByName(QStringLiteral("Slags")).asString(),
                                           kit::interfaceLanguage()));
}

void TDM::OpgaverTableCalcFields(db::Table& table) {
    const int language = kit::interfaceLanguage();
    table.fieldByName(QStringLiteral("Hvem"))
        .setAsString(ownerName(table.fieldByName(QStringLiteral("Ejer")).asString(),
                               table.fieldByName(QStringLiteral("Regnr")).asInteger()));
    const data::RepeatRule rule = data::ruleOfCurrentTask(table);
    table.fieldByName(QStringLiteral("Gentages")).setAsString(data::repeatText(rule, language));
    const QDate due = table.fieldByName(QStringLiteral("Naeste")).asDate();
    QString status;
    if (due.isValid()) {
        switch (data::dueState(rule, due, data::localDay(QDateTime::currentDateTime()))) {
        case data::DueState::Today:
            status = kit::textFor(kDueToday, language).value_or(QString());
            break;
        case data::DueState::Overdue:
            status = kit::textFor(kOverdue, language).value_or(QString());
            break;
        case data::DueState::Later:
            break;
        }
    }
    table.fieldByName(QStringLiteral("Status")).setAsString(status);
}

QString TDM::ownerName(const QString& ownerCode, int regnr) const {
    switch (data::ownerFromCode(ownerCode).value_or(data::Owner::Garden)) {
    case data::Owner::Plant: {
        const QString name = ownerNames_->name(*PlanteTable, regnr, QStringLiteral("Plantenavn"));
        return QStringLiteral("%1 (%2)").arg(name).arg(regnr).trimmed();
    }
    case data::Owner::Project: {
        const QString name = ownerNames_->name(*HaveTable, regnr, QStringLiteral("Arbejdet"));
        return QStringLiteral("%1 (%2)").arg(name).arg(regnr).trimmed();
    }
    case data::Owner::Garden:
        break;
    }
    return kit::textInInterfaceLanguage(kTheGarden);
}
