/*
 * Fills a data folder with a large made-up garden that comes out the same each time it is made.
 * benchGardenFolder chooses the folder, sets up a private home, has generateGarden write plants,
 * projects and materials, and then points the alias at the result. generateJournal is a separate
 * step for a folder that has its garden; it needs the same size, because its rows refer to plants
 * and projects by number. Rows come from generators with fixed seeds, are built in memory and go
 * to create one table at a time.
 */
#include "garden_generator.h"

#include "data/data_folder.h"
#include "data/schema.h"
#include "db/alias.h"
#include "db/sqlite/table_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <vector>

namespace bench {
namespace {

// Takes one column of a tab-separated resource, skipping the first line as a header. Trimming
// removes a carriage return but also trailing tabs, so a row can end up with fewer cells than the
// file shows.
QStringList column(const QString& resource, int index) {
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    QStringList out;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = QString::fromUtf8(lines[i]).trimmed().split('\t');
        // A row without this cell is dropped, not kept as an empty text. Two columns of one file
        // therefore share their indexes only while both are filled in on the same rows.
        if (cells.size() > index && !cells[index].isEmpty())
            out << cells[index];
    }
    return out;
}

std::vector<db::FieldDef> stored(const data::TableSchema& schema) {
    std::vector<db::FieldDef> out;
    for (const auto& f : schema.fields)
        if (!f.calculated)
            out.push_back(f);
    return out;
}

// Each row must give its values in the order of the schema's stored fields, with an empty QVariant
// for a missing one: nothing here names the fields.
void create(const QString& folder, const QString& table,
            const std::vector<std::vector<QVariant>>& rows) {
    const data::TableSchema& schema = data::schemaOf(table);
    db::TableFile::create(folder + "/" + table, stored(schema), schema.primaryKey, rows);
}

const QStringList kVarieties = {"'Alba'",    "'Rubra'",     "'Nana'",  "'Compacta'", "'Aurea'",
                                "'Pendula'", "'Variegata'", "'Plena'", "'Purpurea'", "'Gracilis'"};
const QStringList kLight = {"Sol", "Halvskygge", "Skygge", "Sol til halvskygge"};
const QStringList kSoil = {"Muldrig", "Sandet", "Leret", "Fugtig", "Veldrænet", "Kalkholdig"};
const QStringList kPlaces = {"Forhaven",     "Baghaven",  "Køkkenhaven",        "Ved terrassen",
                             "Langs hækken", "Drivhuset", "Bed ved indkørslen", "Under æbletræet"};
const QStringList kWorks = {"Ny hæk",         "Flisesti",  "Højbed",          "Drivhus",
                            "Terrasse",       "Havedam",   "Kompostbeholder", "Stakit",
                            "Pergola",        "Græsplæne", "Staudebed",       "Carport-bed",
                            "Regnvandstønde", "Legehus"};
const QStringList kMaterials = {
    "Grus",   "Fliser",     "Kantsten", "Muldjord", "Spagnum", "Bark",      "Trykimprægneret træ",
    "Skruer", "Ukrudtsdug", "Planter",  "Cement",   "Sand",    "Hegnspæle", "Net"};
const QStringList kDealers = {"Stark",      "Bauhaus",      "Silvan",        "XL-Byg",
                              "Plantorama", "Planteskolen", "Harald Nyborg", "Jem & Fix"};

} // namespace

GardenSize GardenSize::fromEnvironment() {
    GardenSize size;
    // An unset or unreadable variable reads as 0 and keeps the defaults, as a negative number
    // does.
    if (const int n = qEnvironmentVariableIntValue("VERDALO_BENCH_PLANTS"); n > 0) {
        // A garden grows as a whole: a tenth as many projects, five materials each.
        size.plants = n;
        // At least one project, since the generators divide by this count: 5 plants give 1
        // project, 5 materials, 2 tasks and 25 entries.
        size.projects = std::max(1, n / 10);
        size.materials = 5 * size.projects;
        size.tasks = std::max(1, n / 2);
        size.entries = 5 * n;
    }
    return size;
}

QString commonFamily() {
    return QStringLiteral("Rosenfamilien");
}

// Matches the names generateGarden gives where n % 1000 is 993: with 100,000 plants this is plant
// 99993. The count must be a multiple of 1,000, or no plant has the name.
QString plantNameNearTheEnd(int plants) {
    return QStringLiteral("Plante %1").arg(plants - 7);
}

void generateGarden(const QString& folder, const GardenSize& size) {
    // Planter.db alone decides whether a garden is there; its number of plants is not compared
    // with the size asked for.
    if (QFile::exists(folder + "/Planter.db"))
        return;
    QDir().mkpath(folder);
    // With a fixed seed the same size gives the same garden. Adding, removing or moving a draw
    // changes the values of those after it.
    QRandomGenerator rng(20261215);
    auto pick = [&rng](const QStringList& list) { return list[rng.bounded(int(list.size()))]; };
    const QStringList names = column(":/data/navne.tsv", 0);
    const QStringList latins = column(":/data/navne.tsv", 1);
    QStringList families = column(":/data/familie.tsv", 0);
    const QStringList types = column(":/data/plantetype.tsv", 0);
    const QDate start(2000, 1, 1);

    std::vector<std::vector<QVariant>> plants, counter;
    plants.reserve(size.plants);
    for (int n = 1; n <= size.plants; ++n) {
        // One index serves both the name and the Latin name, which keeps the pair together, so
        // both lists must be equally long.
        const int species = rng.bounded(int(names.size()));
        // A few plants carry a name of their own, so a search can find one late in the table.
        const QString name = n % 1000 == 993 ? QStringLiteral("Plante %1").arg(n)
                                             : names[species] + " " + pick(kVarieties);
        const QDate planted = start.addDays(rng.bounded(9000));
        // Every seventh plant gets the common family whatever the draw, at least 14,285 of
        // 100,000, so that a filter on it has many rows to find.
        plants.push_back({n,
                          name,
                          latins[species],
                          double(1 + rng.bounded(20)),
                          pick(types),
                          n % 7 == 0 ? commonFamily() : pick(families),
                          pick(kLight),
                          pick(kSoil),
                          QStringLiteral("%1 cm").arg(20 + rng.bounded(300)),
                          "Hvide til lyserøde",
                          "Juni - august",
                          "Plantes i foråret",
                          "Vandes i tørre perioder",
                          "Kompost om foråret",
                          pick(kPlaces),
                          planted,
                          n % 5 == 0 ? QVariant(planted.addYears(2)) : QVariant(),
                          QVariant(),
                          QVariant(),
                          QVariant(),
                          n % 50 == 0 ? QVariant(planted.addYears(5)) : QVariant(),
                          pick(kDealers),
                          qint64(rng.bounded(50000)) * 100,
                          n % 3 == 0 ? QVariant("Købt på plantemarked, trives godt.\r\nFlyttes til "
                                                "efteråret.")
                                     : QVariant()});
        counter.push_back({n});
    }
    create(folder, "Planter.db", plants);
    create(folder, "Regnr.db", counter);
    // These rows are written; dropping them here frees their memory before the next tables are
    // built.
    plants.clear();

    std::vector<std::vector<QVariant>> projects, projectCounter, materials;
    std::vector<QString> works;
    for (int n = 1; n <= size.projects; ++n) {
        const QString work = pick(kWorks) + QStringLiteral(" %1").arg(n);
        works.push_back(work);
        const QDate begun = start.addDays(rng.bounded(9000));
        // Every fourth project has no end date and Ja in the field after it; the others end 0 to
        // 59 days after they began and have Nej.
        projects.push_back({n, work, pick(kPlaces), "Anlæg", begun,
                            n % 4 == 0 ? QVariant() : QVariant(begun.addDays(rng.bounded(60))),
                            n % 4 == 0 ? "Ja" : "Nej", qint64(rng.bounded(20000)) * 10000,
                            "Udført i weekenden."});
        projectCounter.push_back({n});
    }
    for (int i = 0; i < size.materials; ++i) {
        // Deals the materials out in rounds, one to each project per round, with a new material
        // name each round. With 10,000 projects, i = 23456 is project 3457 in round 2, "Kantsten".
        // Names repeat within a project only after 14 rounds.
        const int project = 1 + i % size.projects;
        materials.push_back(
            {project, works[project - 1], kMaterials[(i / size.projects) % kMaterials.size()],
             1 + rng.bounded(40), qint64(rng.bounded(100000)) * 100, pick(kDealers), QVariant()});
    }
    create(folder, "Zudev.DB", projects);
    create(folder, "Haveregnr.db", projectCounter);
    create(folder, "Materialer.db", materials);
    data::makeDataFolder(folder);
}

void generateJournal(const QString& folder, const GardenSize& size) {
    // An empty table file is a few pages; one with the rows is far larger.
    constexpr qint64 kFilled = 1 << 20;
    const QString journalPath = folder + "/Dagbog.db";
    const QString tasksPath = folder + "/Opgaver.db";
    // Both files must be over 1 MB, else both are made anew, so the pair comes from one run of the
    // generator. A missing file has size 0. Tables of a small garden that stay below the limit are
    // rewritten on each call.
    if (QFileInfo(journalPath).size() > kFilled && QFileInfo(tasksPath).size() > kFilled)
        return;
    QFile::remove(journalPath);
    QFile::remove(tasksPath);
    QRandomGenerator rng(31);
    const QStringList owners = {"P", "P", "P", "A", "H"};
    const QStringList repeats = {"EN", "DAGE", "UGER", "MDR", "AAR"};
    const QStringList kinds = {"SAAET",     "PLANTET", "FLYTTET",   "VANDET",  "GOEDET",
                               "BESKAARET", "DELT",    "BEHANDLET", "HOESTET", "NOTE"};
    const QStringList works = {"Vand krukkerne",   "Beskær roserne", "Gød staudebedet",
                               "Løft georginerne", "Del pæonerne",   "Slå græs",
                               "Sprøjt mod lus",   "Dæk bedene til"};
    const QDate middle(2027, 6, 1);
    std::vector<std::vector<QVariant>> tasks;
    tasks.reserve(size_t(size.tasks));
    for (int n = 1; n <= size.tasks; ++n) {
        const QString owner = owners[rng.bounded(int(owners.size()))];
        // The number must exist in the table the owner stands for, so its range follows the owner;
        // "H" has no row to refer to and gets 0.
        const int regnr = owner == "P"   ? 1 + rng.bounded(size.plants)
                          : owner == "A" ? 1 + rng.bounded(size.projects)
                                         : 0;
        const int repeat = rng.bounded(int(repeats.size()));
        // From 200 days before to 199 days after the fixed middle, 2026-11-13 to 2027-12-17,
        // independent of today's date.
        const QDate next = middle.addDays(rng.bounded(400) - 200);
        const int from = 1 + rng.bounded(12);
        // Only the yearly repeat, index 4, has a span from one number to another within 1 to 12.
        // The end lies 0 to 2 further on and wraps: from 12 with a draw of 2 gives 1 + 13 % 12 =
        // 2.
        tasks.push_back({n, owner, regnr, works[rng.bounded(int(works.size()))],
                         kinds[rng.bounded(int(kinds.size()))], repeats[repeat], 1 + rng.bounded(4),
                         repeat == 4 ? QVariant(from) : QVariant(),
                         repeat == 4 ? QVariant(1 + (from + rng.bounded(3) - 1) % 12) : QVariant(),
                         next, n % 20 == 0 ? QVariant() : QVariant(next), n % 4 == 0 ? "Ja" : "Nej",
                         QVariant(), QVariant()});
    }
    create(folder, "Opgaver.db", tasks);
    std::vector<std::vector<QVariant>> entries;
    entries.reserve(size_t(size.entries));
    const QDate first(2023, 1, 1);
    for (int n = 1; n <= size.entries; ++n) {
        const QString owner = owners[rng.bounded(int(owners.size()))];
        const int regnr = owner == "P"   ? 1 + rng.bounded(size.plants)
                          : owner == "A" ? 1 + rng.bounded(size.projects)
                                         : 0;
        const QString kind = kinds[rng.bounded(int(kinds.size()))];
        // Only a harvest carries an amount, 0.5 to 10 in steps of a half, and its unit.
        entries.push_back({n, owner, regnr, first.addDays(rng.bounded(5 * 365)), kind,
                           works[rng.bounded(int(works.size()))],
                           kind == "HOESTET" ? QVariant(0.5 * (1 + rng.bounded(20))) : QVariant(),
                           kind == "HOESTET" ? QVariant("kg") : QVariant(), QVariant()});
    }
    create(folder, "Dagbog.db", entries);
}

QString benchGardenFolder(const GardenSize& size) {
    QString folder = qEnvironmentVariable("VERDALO_BENCH_DIR");
    // The default folder has the plant count in its name, so gardens of different sizes stay
    // apart; a folder from the environment is reused whatever size it holds.
    if (folder.isEmpty())
        folder = QStringLiteral("/tmp/verdalo-bench-%1").arg(size.plants);
    const QString home = folder + "/home";
    QDir().mkpath(home);
    // Must come before the alias is set, so that the alias goes to the private home and not to the
    // user's own settings. It stays in force for the rest of the process.
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    generateGarden(folder + "/Data", size);
    db::alias::setPath("Zudev", folder + "/Data");
    return folder + "/Data";
}

} // namespace bench
