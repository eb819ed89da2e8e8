#pragma once

#include <QString>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db {
class Table;
}

namespace costs {

// An amount of money in ten-thousandths, as the engine holds money. Wide enough that
// no sum of stored amounts (nor a quantity times a unit price) can overflow.
using Money = __int128;

// The year of things that have no date (a plant without a planting date, a project
// with neither a start nor an end date, a material whose project is gone).
constexpr int kUndated = 0;

// What the spend is broken down by.
enum class Grouping { Year, Family, PlantDealer, MaterialDealer };

// The spend of one year (or of the undated things).
struct Spend {
    Money plants = 0;    // the plants' prices
    Money projects = 0;  // the projects' own prices
    Money materials = 0; // the materials' line totals, quantity times unit price

    Money total() const { return plants + projects + materials; }
};

struct YearSpend {
    int year = kUndated;
    Spend spend;
};

// One family or dealer: how many plants (or material lines) and what they cost.
// An empty name stands for the things without a family or dealer.
struct GroupSpend {
    QString name;
    int count = 0;
    Money amount = 0;
};

// Which years a breakdown by family or dealer covers: every year, or one year
// (kUndated for the undated things).
using YearChoice = std::optional<int>;

// The garden's spend summed once from the plants, the projects and the materials:
// the plants by the year they were planted (Plantet), the projects' prices by the
// year they were finished (Datoslut), or began (Datostart) while not finished, and
// each material by the year of the project it belongs to (the project whose Regnr
// and Arbejdet it carries, as the projects window links them). All amounts add up
// exactly.
class CostSums {
public:
    // Reads every stored row of the three open tables, whatever their filters and
    // master links; the tables do not move.
    static CostSums of(const db::Table& plants, const db::Table& projects,
                       const db::Table& materials);

    // The years that have anything, in ascending order, the undated things last.
    std::vector<YearSpend> years() const;
    Spend total() const;

    // The families or dealers of the chosen years, in the order of their names
    // (a Danish user's order), those without a name last.
    std::vector<GroupSpend> groups(Grouping grouping, YearChoice year = std::nullopt) const;

private:
    struct Cell {
        int count = 0;
        Money amount = 0;
    };
    // Finds a name's cells without making a string of it for every row.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    // Name (UTF-8) -> year -> count and amount.
    using GroupCells =
        std::unordered_map<std::string, std::map<int, Cell>, NameHash, std::equal_to<>>;

    const GroupCells& cellsOf(Grouping grouping) const;

    std::map<int, Spend> byYear_;
    GroupCells families_;
    GroupCells plantDealers_;
    GroupCells materialDealers_;

    friend class CostScan;
};

} // namespace costs
