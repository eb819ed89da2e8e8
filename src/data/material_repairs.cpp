/*
 * Ties materials back to their projects by rewriting the project number and name stored in the
 * materials' rows. A repair first scans the stored rows through storedLinks; only when that finds
 * something to mend does it open AllMaterials, a second table object on the same file, and move
 * the rows there in one transaction. The program's own materials table is then closed and opened
 * again to show the result. repairMaterials covers all projects at once and
 * attachMaterialsOfProject a single one, while whenMaterialsAreRead holds a repair back until the
 * rows are there and repairNotice turns the counts into text.
 */
#include "material_repairs.h"

#include "db/record.h"
#include "db/table.h"
#include "dm.h"
#include "kit/language.h"
#include "schema.h"

#include <QHash>
#include <QObject>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace data {

namespace {

// The stored values of a material or project that tie materials to projects.
struct Link {
    // False when the row stores no Regnr; `regnr` means something only while this is true, so test
    // it before comparing numbers.
    bool numbered = false;
    qint64 regnr = 0;
    QString name;
    bool unreadable = false; // a stored value the fields cannot read: kept as it is
};

// Reads Regnr and Arbejdet of every stored row of a table, whatever its filter and
// master link, without moving it.
std::vector<Link> storedLinks(const db::Table& table) {
    const db::Field& regnr = table.fieldByName(QStringLiteral("Regnr"));
    const db::Field& name = table.fieldByName(QStringLiteral("Arbejdet"));
    // The raw readers below take a field's place in the stored row, so both places are looked up
    // once, ahead of the loop.
    const int regnrAt = table.storedIndex(regnr);
    const int nameAt = table.storedIndex(name);
    std::vector<Link> links;
    links.reserve(table.storedRowCount());
    for (int row = 0; row < table.storedRowCount(); ++row) {
        const QByteArrayView data = table.storedRowData(row);
        Link link;
        link.numbered = db::record::readInt(data, regnrAt, link.regnr, regnr.dataType());
        const QByteArrayView text = db::record::raw(data, nameAt);
        // fromUtf8 makes a string of its own, so a Link stays usable after the view of the row's
        // bytes is gone.
        link.name = QString::fromUtf8(text.data(), text.size());
        // One unreadable value marks the whole row, because number and name are only ever judged
        // together.
        link.unreadable =
            db::record::isUnreadable(data, regnrAt) || db::record::isUnreadable(data, nameAt);
        links.push_back(std::move(link));
    }
    return links;
}

// Both values must be missing. A material with a name but no number is not counted as loose, and
// since it has no number it cannot be matched to a renamed project either: it stays as stored.
bool withoutProject(const Link& material) {
    return !material.unreadable && !material.numbered && material.name.isEmpty();
}

// Every stored material, whatever the project: a table of its own on the materials'
// file, with no link to the projects, open while it exists.
class AllMaterials {
public:
    // Takes the database, file, key and index of the linked table but sets no master, so the rows
    // are not narrowed to the current project. Calculated fields are left out, as they are not
    // stored in the file. Fields, key and index are set up before open().
    explicit AllMaterials(const db::Table& linked) {
        const TableSchema& schema = schemaOf(linked.tableName());
        table_.setDatabaseName(linked.databaseName());
        table_.setTableName(schema.fileName);
        for (const db::FieldDef& field : schema.fields)
            if (!field.calculated)
                table_.addField(field);
        table_.setPrimaryKey(schema.primaryKey);
        table_.setIndexFieldNames(schema.indexFieldNames);
        table_.open();
    }
    ~AllMaterials() { table_.close(); }
    // The object closes its table when it goes, so there must be just one owner of it.
    AllMaterials(const AllMaterials&) = delete;
    AllMaterials& operator=(const AllMaterials&) = delete;

    // Where a material goes: its project's number (none: it keeps its own) and name.
    struct Target {
        // When empty, move() leaves Regnr untouched; a renamed project's materials already carry
        // the right number and need only the name.
        std::optional<int> regnr;
        QString name;
    };
    using Choose = std::function<std::optional<Target>(const Link& material)>;

    // Moves every material `choose` gives a target, in one transaction; returns how
    // many moved of those without a number and of those with one. A material whose
    // line the target lists already stays where it is.
    std::pair<int, int> move(const Choose& choose) {
        struct Move {
            db::Bookmark row;
            bool numbered;
            Target target;
        };
        // The rows to move are collected before the first write: changing a row while walking the
        // table could shift it in the index, so that a row is skipped or met twice. It also means
        // `choose` judges each material as it stood before the repair.
        std::vector<Move> moves;
        const db::Field& regnr = table_.fieldByName(QStringLiteral("Regnr"));
        db::Field& name = table_.fieldByName(QStringLiteral("Arbejdet"));
        for (table_.first(); !table_.eof(); table_.next()) {
            const int row = table_.recNo();
            // The values are listed in the order of Link's members; reordering that struct would
            // break this line or silently change its meaning.
            const Link material{!regnr.isNull(), regnr.asInteger(), name.asString(),
                                table_.rowValueUnreadable(row, regnr.index()) ||
                                    table_.rowValueUnreadable(row, name.index())};
            // The numbered flag is kept from before the move, since a loose material has a number
            // once it is posted and would then be counted with the wrong group.
            if (std::optional<Target> target = choose(material))
                moves.push_back({table_.bookmark(), material.numbered, std::move(*target)});
        }
        std::pair<int, int> moved{0, 0};
        // With nothing to move, no transaction is begun.
        if (moves.empty())
            return moved;
        table_.beginBatch();
        try {
            for (const Move& m : moves) {
                table_.gotoBookmark(m.row);
                // Each move is an edit and post of its own inside the batch, so one refused row
                // can be given up without losing the others.
                table_.edit();
                if (m.target.regnr)
                    table_.fieldByName(QStringLiteral("Regnr")).setAsInteger(*m.target.regnr);
                name.setAsString(m.target.name);
                try {
                    table_.post();
                } catch (const db::EngineError& error) {
                    // A line its target lists already, or a row the file no longer
                    // holds as read, stays as it is; the others still move.
                    table_.cancel();
                    // Only these three outcomes are tolerated. Another error goes on to the outer
                    // handler, which rolls back the moves already posted and passes it to the
                    // caller.
                    if (error.errorCode() != db::KeyViolation &&
                        error.kind() != db::ErrorKind::RowDeleted &&
                        error.kind() != db::ErrorKind::RowChanged)
                        throw;
                    continue;
                }
                // Reached only after a successful post, so refused rows are not counted. With two
                // loose materials and three renamed ones, one of the latter refused, the result is
                // {2, 2}.
                ++(m.numbered ? moved.second : moved.first);
            }
            table_.commitBatch();
        } catch (...) {
            table_.rollbackBatch();
            throw;
        }
        return moved;
    }

private:
    db::Table table_;
};

// The materials table shows what its file holds now.
void readAgain(db::Table& materials) {
    // The moves are made through another table object, so this one has to be reopened to show
    // them. Both callers do so after the block holding AllMaterials has ended and its table is
    // closed.
    materials.close();
    materials.open();
}

// Checked before a repair looks at a table, so a closed or read-only one makes the repair return
// with nothing done.
bool writable(const db::Table& table) {
    return table.isActive() && table.readOnlyCause() == db::ReadOnlyCause::None;
}

// Dansk, English, Norsk, Svensk, Deutsch; %1 the count, %2 the project, %3 its number.
const kit::LanguageTexts kLooseOne{
    "%1 materiale hørte ikke til noget anlæg. Det står nu under anlægget \"%2\" (nr. %3), "
    "hvor det kan ses, ændres eller slettes.",
    "%1 material did not belong to any project. It is now listed under the project \"%2\" "
    "(no. %3), where it can be looked at, changed or deleted.",
    "%1 materiale hørte ikke til noe anlegg. Det står nå under anlegget \"%2\" (nr. %3), "
    "der det kan ses, endres eller slettes.",
    "%1 material hörde inte till någon anläggning. Det finns nu under anläggningen \"%2\" "
    "(nr %3), där det kan visas, ändras eller tas bort.",
    "%1 Material gehörte zu keiner Anlage. Es steht jetzt unter der Anlage \"%2\" (Nr. %3), "
    "wo es angesehen, geändert oder gelöscht werden kann.",
};
// For counts other than 1, with the same three placeholders in the same roles as kLooseOne. Keep
// the two in step: repairNotice fills whichever it picks with one chain of arg() calls.
const kit::LanguageTexts kLooseMany{
    "%1 materialer hørte ikke til noget anlæg. De står nu under anlægget \"%2\" (nr. %3), "
    "hvor de kan ses, ændres eller slettes.",
    "%1 materials did not belong to any project. They are now listed under the project "
    "\"%2\" (no. %3), where they can be looked at, changed or deleted.",
    "%1 materialer hørte ikke til noe anlegg. De står nå under anlegget \"%2\" (nr. %3), "
    "der de kan ses, endres eller slettes.",
    "%1 material hörde inte till någon anläggning. De finns nu under anläggningen \"%2\" "
    "(nr %3), där de kan visas, ändras eller tas bort.",
    "%1 Materialien gehörten zu keiner Anlage. Sie stehen jetzt unter der Anlage \"%2\" "
    "(Nr. %3), wo sie angesehen, geändert oder gelöscht werden können.",
};
// Takes the count alone, as the materials may belong to several projects and no single name would
// fit.
const kit::LanguageTexts kRenamedOne{
    "%1 materiale stod under et tidligere navn på sit anlæg. Det hører nu til anlægget igen.",
    "%1 material was filed under an earlier name of its project. It belongs to the project "
    "again now.",
    "%1 materiale sto under et tidligere navn på anlegget sitt. Det hører nå til anlegget "
    "igjen.",
    "%1 material stod under ett tidigare namn på sin anläggning. Det hör nu till anläggningen "
    "igen.",
    "%1 Material stand unter einem früheren Namen seiner Anlage. Es gehört jetzt wieder zur "
    "Anlage.",
};
const kit::LanguageTexts kRenamedMany{
    "%1 materialer stod under et tidligere navn på deres anlæg. De hører nu til anlægget "
    "igen.",
    "%1 materials were filed under an earlier name of their project. They belong to the "
    "project again now.",
    "%1 materialer sto under et tidligere navn på anlegget sitt. De hører nå til anlegget "
    "igjen.",
    "%1 material stod under ett tidigare namn på sin anläggning. De hör nu till "
    "anläggningen igen.",
    "%1 Materialien standen unter einem früheren Namen ihrer Anlage. Sie gehören jetzt "
    "wieder zur Anlage.",
};

} // namespace

// Works from the number, which a rename leaves alone: if project 7 goes from "Bed" to "Border",
// the materials stored as 7 and "Bed" are the ones found, when called with 7 and "Border".
int attachMaterialsOfProject(TDM& dm, int regnr, const QString& name) {
    db::Table& materials = *dm.MaterialeTable;
    if (!writable(materials))
        return 0;
    const auto detached = [&](const Link& material) {
        return !material.unreadable && material.numbered && material.regnr == regnr &&
               material.name != name;
    };
    // The scan comes before anything is posted or reopened, so when there is nothing to mend the
    // materials table is left as it is.
    const std::vector<Link> stored = storedLinks(materials);
    if (std::none_of(stored.begin(), stored.end(), detached))
        return 0;
    // A pending material is written before the file is read again.
    materials.checkBrowseMode();
    int moved = 0;
    {
        // The block ends the life of the second table before the first is read again.
        AllMaterials all(materials);
        moved = all.move([&](const Link& material) -> std::optional<AllMaterials::Target> {
                       if (!detached(material))
                           return std::nullopt;
                       // No number is given, so the material keeps its Regnr. All rows chosen here
                       // are numbered, which is why the count is taken from `second`.
                       return AllMaterials::Target{std::nullopt, name};
                   })
                    .second;
    }
    readAgain(materials);
    return moved;
}

void whenMaterialsAreRead(TDM& dm, QObject* context, std::function<void()> repair) {
    std::vector<db::Table*> arriving;
    for (db::Table* table : {dm.HaveTable, dm.MaterialeTable})
        if (table->rowsArriving())
            arriving.push_back(table);
    // Nothing is on its way, so the repair runs within this call; otherwise the caller gets
    // control back before it has run.
    if (arriving.empty()) {
        repair();
        return;
    }
    // Shared by the connections, which outlive this call. With both tables arriving it starts at
    // 2; the first signal makes it 1 and the second 0, which runs the repair.
    auto left = std::make_shared<size_t>(arriving.size());
    auto then = std::make_shared<std::function<void()>>(std::move(repair));
    for (db::Table* table : arriving) {
        auto once = std::make_shared<QMetaObject::Connection>();
        // Queued: the rows may have been read inside another call that uses them.
        *once = QObject::connect(
            table, &db::Table::allRowsRead, context,
            [left, then, once] {
                // Each table counts down once; a later reading of all its rows must not lower the
                // counter again.
                QObject::disconnect(*once);
                if (--*left == 0)
                    (*then)();
            },
            Qt::QueuedConnection);
    }
}

// Scans, stores the collecting project if one is needed, then moves the materials. A second run
// finds nothing to do for materials that were moved.
MaterialRepairs repairMaterials(TDM& dm) {
    MaterialRepairs done;
    db::Table& projects = *dm.HaveTable;
    db::Table& materials = *dm.MaterialeTable;
    if (!writable(projects) || !writable(materials))
        return done;

    // Present name by project number, the measure for whether a material's stored name is out of
    // date.
    QHash<qint64, QString> names;
    std::optional<int> looseProject;
    for (const Link& project : storedLinks(projects)) {
        if (!project.numbered)
            continue;
        names.insert(project.regnr, project.name);
        // The first project with this name is taken, so a later start reuses the one made earlier
        // instead of adding another.
        if (!looseProject && project.name == kProjectOfLooseMaterials)
            looseProject = int(project.regnr);
    }
    // A number that no project has is not a match: there is no present name to give, so that
    // material stays as it is.
    const auto detached = [&](const Link& material) {
        const auto project = names.constFind(material.regnr);
        return !material.unreadable && material.numbered && project != names.constEnd() &&
               *project != material.name;
    };
    bool anyLoose = false;
    bool anyDetached = false;
    for (const Link& material : storedLinks(materials)) {
        anyLoose = anyLoose || withoutProject(material);
        anyDetached = anyDetached || detached(material);
    }
    if (!anyLoose && !anyDetached)
        return done;

    // The project is stored first: a crash before the materials move leaves them
    // for the next start, never without the project they are meant for.
    if (anyLoose && !looseProject) {
        // Appending moves the projects table to the new row, so the place is remembered and
        // restored below, or the first row taken when the bookmark no longer holds.
        const db::Bookmark current = projects.bookmark();
        projects.append();
        projects.fieldByName(QStringLiteral("Arbejdet")).setAsString(kProjectOfLooseMaterials);
        projects.post();
        // Read only after the post, when the new project has its number; the materials are stored
        // with it.
        looseProject = projects.fieldByName(QStringLiteral("Regnr")).asInteger();
        if (projects.bookmarkValid(current))
            projects.gotoBookmark(current);
        else
            projects.first();
    }

    {
        AllMaterials all(materials);
        const auto [loose, renamed] =
            all.move([&](const Link& material) -> std::optional<AllMaterials::Target> {
                // anyLoose guarantees that looseProject holds a number here. Without that test a
                // loose material could be given the project's name and no number.
                if (anyLoose && withoutProject(material))
                    return AllMaterials::Target{looseProject, kProjectOfLooseMaterials};
                if (detached(material))
                    return AllMaterials::Target{std::nullopt, names.value(material.regnr)};
                return std::nullopt;
            });
        done.withoutProject = loose;
        done.renamed = renamed;
    }
    // Stays 0 when no loose material was moved, even if a project of that name exists.
    if (done.withoutProject > 0)
        done.project = *looseProject;
    readAgain(materials);
    return done;
}

// Up to two paragraphs, the loose materials first. One loose and three renamed give kLooseOne and
// kRenamedMany with a blank line between them.
std::optional<QString> repairNotice(const MaterialRepairs& repairs, int languageIndex) {
    QStringList parts;
    if (repairs.withoutProject > 0) {
        const auto text =
            kit::textFor(repairs.withoutProject == 1 ? kLooseOne : kLooseMany, languageIndex);
        if (!text)
            return std::nullopt;
        // Each arg() fills the lowest placeholder left, so the order must be count, name, number.
        // The project's name is shown as stored, in every language.
        parts
            << text->arg(repairs.withoutProject).arg(kProjectOfLooseMaterials).arg(repairs.project);
    }
    if (repairs.renamed > 0) {
        const auto text =
            kit::textFor(repairs.renamed == 1 ? kRenamedOne : kRenamedMany, languageIndex);
        if (!text)
            return std::nullopt;
        parts << text->arg(repairs.renamed);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace data
