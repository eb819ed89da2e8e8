/*
 * Adds up prices from three tables in one pass each and answers questions about the sums
 * afterwards. CostSums::of() lets a CostScan write straight into the private maps of a new
 * CostSums: one map by year, and three by name and then year. The scan also remembers each
 * project's year, which the materials look up, so projects must be read before materials. years(),
 * total() and groups() work from the maps alone and never go back to the tables.
 */
#include "cost_sums.h"

#include "db/collation.h"
#include "db/record.h"
#include "db/table.h"

#include <QDate>
#include <algorithm>
#include <limits>
#include <string_view>

namespace costs {

namespace {

// A project by the two fields its materials carry: Regnr (no value apart from
// every number) and Arbejdet.
struct ProjectKey {
    qint64 regnr;
    std::string arbejdet;
    bool operator==(const ProjectKey&) const = default;
};
// Hashes the same two fields that the equality compares, so equal keys land in the same bucket.
struct ProjectKeyHash {
    size_t operator()(const ProjectKey& k) const {
        return std::hash<std::string>{}(k.arbejdet) ^ (std::hash<qint64>{}(k.regnr) * 31);
    }
};

// Stands in for a missing Regnr. A material without one can still match a project without one if
// Arbejdet agrees, but neither matches a Regnr of 0.
constexpr qint64 kNoNumber = std::numeric_limits<qint64>::min();

} // namespace

// Reads the fields the sums need straight from the stored rows.
class CostScan {
public:
    explicit CostScan(CostSums& sums)
        : sums_(sums) {}

    void plants(const db::Table& table) {
        const Column planted = column(table, "Plantet");
        const Column price = column(table, "Pris");
        const Column family = column(table, "Familie");
        const Column dealer = column(table, "Erhvervet_fra");
        for (int row = 0; row < table.storedRowCount(); ++row) {
            const QByteArrayView data = table.storedRowData(row);
            const int year = yearOf(data, planted);
            const Money amount = moneyOf(data, price);
            // The index creates the year's entry even for an amount of 0, so a year with nothing
            // but free plants still appears in years().
            sums_.byYear_[year].plants += amount;
            add(sums_.families_, textOf(data, family), year, amount);
            add(sums_.plantDealers_, textOf(data, dealer), year, amount);
        }
    }

    void projects(const db::Table& table) {
        const Column number = column(table, "Regnr");
        const Column name = column(table, "Arbejdet");
        const Column started = column(table, "Datostart");
        const Column finished = column(table, "Datoslut");
        const Column price = column(table, "Pris");
        for (int row = 0; row < table.storedRowCount(); ++row) {
            const QByteArrayView data = table.storedRowData(row);
            // A project still under way counts in the year it began.
            int year = yearOf(data, finished);
            // With neither date the year stays kUndated, and the price is still counted there.
            if (year == kUndated)
                year = yearOf(data, started);
            sums_.byYear_[year].projects += moneyOf(data, price);
            // emplace keeps the first entry for a key. If two projects share Regnr and Arbejdet,
            // both prices count in their own years, but their materials all go to the year of the
            // first one read.
            projectYears_.emplace(
                ProjectKey{numberOf(data, number), std::string(textOf(data, name))}, year);
        }
    }

    // After projects(): each material counts in the year of its project.
    void materials(const db::Table& table) {
        const Column number = column(table, "Regnr");
        const Column name = column(table, "Arbejdet");
        const Column quantity = column(table, "Antal");
        const Column price = column(table, "Pris");
        const Column dealer = column(table, "Forhandler");
        // One key serves all rows, so its string can reuse its buffer instead of allocating for
        // each lookup.
        ProjectKey key{0, {}};
        for (int row = 0; row < table.storedRowCount(); ++row) {
            const QByteArrayView data = table.storedRowData(row);
            key.regnr = numberOf(data, number);
            key.arbejdet.assign(textOf(data, name));
            const auto project = projectYears_.find(key);
            const int year = project == projectYears_.end() ? kUndated : project->second;
            qint64 count = 0;
            db::record::readInt(data, quantity.stored, count, quantity.type);
            // The quantity is a plain number and the price is in ten-thousandths, so the product
            // is too: 3 at 12.50 is 3 * 125000 = 375000, or 37.50. Widening before the
            // multiplication keeps it from overflowing 64 bits.
            const Money line = Money(count) * moneyOf(data, price);
            sums_.byYear_[year].materials += line;
            add(sums_.materialDealers_, textOf(data, dealer), year, line);
        }
    }

private:
    // Where a field lies in the stored row and how to decode it, looked up once per table rather
    // than for every row.
    struct Column {
        int stored;
        db::FieldType type;
    };

    static Column column(const db::Table& table, const char* name) {
        const db::Field& field = table.fieldByName(QString::fromLatin1(name));
        return {table.storedIndex(field), field.dataType()};
    }

    // The year of a date; kUndated for no date.
    static int yearOf(QByteArrayView data, const Column& c) {
        qint64 julianDay = 0;
        if (!db::record::readInt(data, c.stored, julianDay, c.type))
            return kUndated;
        // A day number outside QDate's range gives an invalid date, whose year() is 0 and thus
        // kUndated. No real date collides with that, since QDate has no year 0.
        return QDate::fromJulianDay(julianDay).year();
    }

    // Money in ten-thousandths; no value is nothing spent.
    static Money moneyOf(QByteArrayView data, const Column& c) {
        qint64 units = 0;
        db::record::readInt(data, c.stored, units, c.type);
        return units;
    }

    static qint64 numberOf(QByteArrayView data, const Column& c) {
        qint64 n = 0;
        return db::record::readInt(data, c.stored, n, c.type) ? n : kNoNumber;
    }

    // The view owns no bytes; callers that keep the text copy it into a string.
    static std::string_view textOf(QByteArrayView data, const Column& c) {
        const QByteArrayView raw = db::record::raw(data, c.stored);
        return {raw.data(), size_t(raw.size())};
    }

    // Counts the row whatever its amount, so a family or dealer with only free items still has a
    // count. The name becomes a string just once, when it is first seen.
    static void add(CostSums::GroupCells& cells, std::string_view name, int year, Money amount) {
        auto it = cells.find(name);
        if (it == cells.end())
            it = cells.emplace(std::string(name), std::map<int, CostSums::Cell>{}).first;
        CostSums::Cell& cell = it->second[year];
        ++cell.count;
        cell.amount += amount;
    }

    // Refers to the caller's object, which must outlive the scan.
    CostSums& sums_;
    // Filled by projects() and read by materials(); a key not found there makes the material
    // undated.
    std::unordered_map<ProjectKey, int, ProjectKeyHash> projectYears_;
};

CostSums CostSums::of(const db::Table& plants, const db::Table& projects,
                      const db::Table& materials) {
    CostSums sums;
    CostScan scan(sums);
    scan.plants(plants);
    scan.projects(projects);
    scan.materials(materials);
    return sums;
}

// kUndated is 0 and would sort before the ordinary years, so it is skipped in the loop and
// appended: keys 0, 2019, 2021 come out as 2019, 2021, 0.
std::vector<YearSpend> CostSums::years() const {
    std::vector<YearSpend> out;
    for (const auto& [year, spend] : byYear_)
        if (year != kUndated)
            out.push_back({year, spend});
    if (const auto undated = byYear_.find(kUndated); undated != byYear_.end())
        out.push_back({kUndated, undated->second});
    return out;
}

// Includes the undated entry, so the total covers every row read.
Spend CostSums::total() const {
    Spend sum;
    for (const auto& [year, spend] : byYear_) {
        sum.plants += spend.plants;
        sum.projects += spend.projects;
        sum.materials += spend.materials;
    }
    return sum;
}

// Grouping::Year has no cells of its own; groups() returns before asking for it, and the shared
// fall-through merely keeps the returned reference valid.
const CostSums::GroupCells& CostSums::cellsOf(Grouping grouping) const {
    switch (grouping) {
    case Grouping::Family:
        return families_;
    case Grouping::PlantDealer:
        return plantDealers_;
    case Grouping::MaterialDealer:
    case Grouping::Year:
        break;
    }
    return materialDealers_;
}

std::vector<GroupSpend> CostSums::groups(Grouping grouping, YearChoice year) const {
    std::vector<GroupSpend> out;
    if (grouping == Grouping::Year)
        return out;
    for (const auto& [name, perYear] : cellsOf(grouping)) {
        GroupSpend group{QString::fromUtf8(name.data(), qsizetype(name.size())), 0, 0};
        for (const auto& [y, cell] : perYear) {
            // Tests whether a year was chosen, not whether it is nonzero: a choice of kUndated (0)
            // selects just the undated cells, while an empty choice takes all years.
            if (year && *year != y)
                continue;
            group.count += cell.count;
            group.amount += cell.amount;
        }
        // Decided by count, not amount: a name with no rows in the chosen year is dropped, but one
        // whose rows cost nothing stays.
        if (group.count > 0)
            out.push_back(std::move(group));
    }
    // The hash map yields names in no useful order. When exactly one of two names is empty, the
    // other goes first; two non-empty names are left to the collation.
    std::sort(out.begin(), out.end(), [](const GroupSpend& a, const GroupSpend& b) {
        if (a.name.isEmpty() != b.name.isEmpty())
            return b.name.isEmpty();
        return db::compareText(a.name, b.name) < 0;
    });
    return out;
}

} // namespace costs
