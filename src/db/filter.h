#pragma once

#include "field_def.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace db {

// A row filter compiled from an expression such as
//   Familie = 'Rosenfamilien'
//   Plantet >= '01-03-2024' and Plantet <= '31-03-2024'
//   not (Planlagt = 'Ja') or Pris > 100
// Comparisons are field op literal with = <> < > <= >=, joined by and, or, not and
// parentheses. Literals are single-quoted (a quote inside doubled) or plain numbers,
// read in the forms a user types into a field of that kind (see locale_forms.h).
// Field names ignore letter case.
//
// A field without a value reads as the empty text or 0; a row without a date
// satisfies no comparison with a date. An empty or half-typed date literal is the
// null date, 30 December 1899.
//
// A program can add words of its own for tests of a text field that these
// comparisons cannot say, written field word literal ("Plantenavn contains 'ros'").
//
// The expression is evaluated in memory on the packed rows; it never becomes SQL.
class Filter {
public:
    // One test of a field's stored text, as UTF-8 (empty for no value or a value the
    // field cannot read). Called for one row after another; it may keep buffers.
    using TextTest = std::function<bool(QByteArrayView utf8)>;
    // Makes the test a literal stands for, once for each compiled expression.
    using TextTestMaker = std::function<TextTest(const QString& literal)>;

    // Adds `word` (letters, letter case ignored) as a test of text and memo fields;
    // adding a word again replaces its test in expressions compiled from then on.
    // A word that was never added is a syntax error.
    static void addTextTest(const QString& word, TextTestMaker make);

    struct Column {
        QString name;
        FieldType type;
        int stored; // index of the value in a packed row, -1 for a calculated field
    };

    // Throws EngineError(FilterSyntax) with a message that points at the fault.
    static std::unique_ptr<Filter> compile(const QString& expression,
                                           const std::vector<Column>& columns);

    bool matches(QByteArrayView row) const;

    struct Node;
    ~Filter();

private:
    Filter() = default;
    std::unique_ptr<Node> root_;
};

} // namespace db
