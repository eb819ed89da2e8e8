#pragma once

#include <QString>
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

    // `order`: the table's display rows in the order shown.
    void Find(const TEasyFind& find, const std::vector<int>& order);
    void FindNext(const TEasyFind& find, const std::vector<int>& order);

private:
    void findFrom(const TEasyFind& find, const std::vector<int>& order, bool next);

    QString lastKey_;
    QString lastField_;
};

} // namespace overview
