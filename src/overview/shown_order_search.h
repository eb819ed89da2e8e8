#pragma once

#include <QString>
#include <functional>
#include <vector>

class TEasyFind;

namespace db {
class Table;
} // namespace db

namespace overview {

// The overview's name searches while its grid shows the plants in an order of its
// own: the search component's matching and rules, walked in the order shown. Find
// goes to the first plant shown that matches, FindNext to the next one after the
// current plant (after the last match it stays there); without a match nothing
// moves. FindNext needs a search with the same key and field before it, as the
// component's does, and throws the same error without one.
class ShownOrderSearch {
public:
    // Takes the key and field of a search the component just ran, so a FindNext
    // here follows a search made in the table's order too.
    void searched(const TEasyFind& find);

    // The table's display rows in the order shown, asked for once a pending change
    // of the table is settled.
    using ShownOrder = std::function<std::vector<int>()>;

    void Find(const TEasyFind& find, const ShownOrder& shownOrder);
    void FindNext(const TEasyFind& find, const ShownOrder& shownOrder);

private:
    void findFrom(const TEasyFind& find, const ShownOrder& shownOrder, bool next);

    QString lastKey_;
    QString lastField_;
};

} // namespace overview
