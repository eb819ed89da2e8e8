/*
 * Searches the plants in the order the grid shows them instead of the table's own. Find and
 * FindNext both end in findFrom, which looks up the field, remembers the key and field, and tests
 * row after row until one matches. The remembered pair is what allows a later FindNext.
 */
#include "shown_order_search.h"

#include "easy_find.h"
#include "text_match.h"
#include "upper_case.h"

#include <db/field.h>
#include <db/table.h>

namespace overview {

namespace {

// Only this much of a value is tested, so a key that occurs further on, or runs across the limit,
// is not found.
constexpr qsizetype kFieldTextLimit = 255;
constexpr qsizetype kMemoTextLimit = 65528;

db::Field* searchFieldOf(const db::Table& table, const QString& label) {
    const QString wanted = upperText(label);
    for (int i = 0; i < table.fieldCount(); ++i)
        if (upperText(table.field(i).displayLabel()) == wanted)
            return &table.field(i);
    return nullptr;
}

} // namespace

// Only a to z lose their case here: "rose" and "ROSE" count as the same key, "ø" and "Ø" do not.
void ShownOrderSearch::searched(const TEasyFind& find) {
    lastKey_ = upperAscii(find.searchKey());
    lastField_ = upperAscii(find.searchField());
}

void ShownOrderSearch::Find(const TEasyFind& find, const ShownOrder& shownOrder) {
    findFrom(find, shownOrder, false);
}

void ShownOrderSearch::FindNext(const TEasyFind& find, const ShownOrder& shownOrder) {
    // The empty key needs its own test, since lastKey_ is also empty before the first search.
    if (find.searchKey().isEmpty() || upperAscii(find.searchKey()) != lastKey_ ||
        upperAscii(find.searchField()) != lastField_)
        throw EDBSearchError();
    findFrom(find, shownOrder, true);
}

void ShownOrderSearch::findFrom(const TEasyFind& find, const ShownOrder& shownOrder, bool next) {
    db::Table* table = find.dataSource() ? find.dataSource()->dataSet() : nullptr;
    const db::Field* field = table ? searchFieldOf(*table, find.searchField()) : nullptr;
    if (!field)
        throw EDBSearchPatternNotFound();
    // Stored after the field check but before any row is tested, so a search without a match can
    // still be followed by FindNext.
    searched(find);

    MatchOptions options;
    options.caseSensitive = find.caseSensitive();
    options.allowWildcards = find.allowWildcards();
    options.multiCharPattern = find.multiCharPattern().left(TEasyFind::kMaxMultiCharPattern);
    options.singleCharPattern = find.singleCharPattern();
    TextMatcher matcher(QStringView(find.searchKey()).left(TEasyFind::kMaxKeyLength), options);

    // Must come before shownOrder(), because settling a pending change can alter the rows and
    // their order.
    table->checkBrowseMode();
    const std::vector<int> order = shownOrder();
    const int shown = int(order.size());
    if (shown == 0)
        return;
    int from = 0;
    if (next) {
        // Stays -1 when the current plant is not among those shown, and the search then starts at
        // 0.
        int current = -1;
        for (int i = 0; i < shown && current < 0; ++i)
            if (order[size_t(i)] == table->recNo())
                current = i;
        // On the last plant shown, that plant is tested again.
        from = std::min(current + 1, shown - 1);
    }
    const bool memo = field->dataType() == db::FieldType::Memo;
    for (int i = from; i < shown; ++i) {
        const int row = order[size_t(i)];
        const QString text = memo ? table->rowValue(row, field->index()).toString()
                                  : table->rowEditText(row, field->index());
        if (matcher.matches(QStringView(text).left(memo ? kMemoTextLimit : kFieldTextLimit))) {
            // No move is made when the match is already the current row.
            if (row != table->recNo())
                table->moveToRow(row);
            return;
        }
    }
}

} // namespace overview
