/*
 * Compiles a filter expression into a tree of nodes and evaluates that tree against stored rows.
 * The parser looks one token ahead and descends from "or" through "and" and "not" to single
 * comparisons. Field names become stored indexes and literals become typed values while compiling,
 * so evaluating a row only reads and compares. An expression that cannot be read throws from
 * compile(), before there is a filter to use. Text tests added by the program live in one table
 * shared by all filters and are looked up while compiling, so a word must be added before an
 * expression uses it.
 */
#include "filter.h"

#include "collation.h"
#include "engine_error.h"
#include "locale_forms.h"
#include "record.h"

#include <QDate>
#include <QHash>
#include <algorithm>

namespace db {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

// One struct serves every kind of node. In a Compare node the type decides which literal counts:
// `text` for String and Memo, `day` for Date, `number` for the rest.
struct Filter::Node {
    enum class Kind { Compare, Test, And, Or, Not } kind = Kind::Compare;
    std::vector<std::unique_ptr<Node>> children; // And, Or: two or more; Not: one

    // Compare
    int stored = -1;
    FieldType type = FieldType::String;
    Op op = Op::Eq;
    QByteArray text;   // text literal, UTF-8
    qint64 day = 0;    // date literal, Julian day
    double number = 0; // number literal; whole numbers and money compare by it too
    // Test: the program's test of the text
    TextTest test;

    bool eval(QByteArrayView row) const;
};

namespace {

// The program's own words, by their lower-case form.
QHash<QString, Filter::TextTestMaker>& textTests() {
    // Built on first use, so words can be added even while static objects of other source files
    // are being initialised.
    static QHash<QString, Filter::TextTestMaker> tests;
    return tests;
}

// Only the sign of `cmp` counts, as with any three-way comparison.
bool holds(Op op, int cmp) {
    switch (op) {
    case Op::Eq:
        return cmp == 0;
    case Op::Ne:
        return cmp != 0;
    case Op::Lt:
        return cmp < 0;
    case Op::Gt:
        return cmp > 0;
    case Op::Le:
        return cmp <= 0;
    case Op::Ge:
        return cmp >= 0;
    }
    return false;
}

// Compares rather than subtracts, since a difference of two qint64 values could overflow.
template <typename T> int threeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

bool Filter::Node::eval(QByteArrayView row) const {
    switch (kind) {
    case Kind::And:
        // Stops at the first child that fails; the Or below stops at the first that holds.
        return std::all_of(children.begin(), children.end(),
                           [&row](const auto& child) { return child->eval(row); });
    case Kind::Or:
        return std::any_of(children.begin(), children.end(),
                           [&row](const auto& child) { return child->eval(row); });
    case Kind::Not:
        return !children.front()->eval(row);
    case Kind::Test:
        return test(record::raw(row, stored));
    case Kind::Compare:
        break;
    }
    const QByteArrayView value = record::raw(row, stored);
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        // No text and the empty text are the same.
        if (op == Op::Eq || op == Op::Ne)
            return (value == QByteArrayView(text)) == (op == Op::Eq);
        return holds(op, compareUtf8(value, text));
    case FieldType::Date: {
        // A row without a date lies in no period and equals no date.
        qint64 v = 0;
        // A missing date fails every operator, even <>. Under "not" the result is turned round, so
        // `not (d = '...')` does match a row without a date.
        return record::readInt(row, stored, v, type) && holds(op, threeWay(v, day));
    }
    case FieldType::Integer:
    case FieldType::Currency: {
        qint64 v = 0; // no value reads as 0
        // The result is ignored, unlike for dates: a row without a value takes part as 0 and
        // matches `< 1`.
        record::readInt(row, stored, v, type);
        // Stored money is in ten-thousandths while the literal is a plain amount, so 12345 is
        // compared as 1.2345.
        const double amount =
            type == FieldType::Currency ? double(v) / double(kMoneyScale) : double(v);
        return holds(op, threeWay(amount, number));
    }
    case FieldType::Float: {
        double v = 0;
        record::readDouble(row, stored, v, type);
        return holds(op, threeWay(v, number));
    }
    }
    return false;
}

namespace {

// For a String token `text` is the content without its quotes. `pos` is the zero-based start in
// the source, used for error positions.
struct Token {
    enum class Kind { End, Ident, String, Number, Op, LParen, RParen } kind = Kind::End;
    QString text;
    int pos = 0;
};

// "or" binds loosest, then "and", then "not": `a = 1 or b = 2 and c = 3` means a or (b and c). On
// entry to a parse method `tok_` is the first token not yet used, and on return it is the one
// after what was read. Source and columns are held by reference and must outlive the parser.
class Parser {
public:
    Parser(const QString& source, const std::vector<Filter::Column>& columns)
        : src_(source)
        , columns_(columns) {
        advance();
    }

    std::unique_ptr<Filter::Node> parse() {
        auto node = parseOr();
        // A complete expression followed by anything more is refused, such as the extra bracket in
        // `a = 1)`.
        if (tok_.kind != Token::Kind::End)
            error(QStringLiteral("unexpected '%1'").arg(tok_.text));
        return node;
    }

private:
    [[noreturn]] void error(const QString& what) const {
        // The position is that of the current token, counted from 1, so callers raise an error
        // before advancing past the token at fault.
        throw EngineError(ErrorKind::FilterSyntax,
                          {.value = src_, .limit = QString::number(tok_.pos + 1), .detail = what});
    }

    // Keywords are plain identifiers in any letter case. A quoted 'or' is a String token and never
    // matches.
    bool isKeyword(const char* word) const {
        return tok_.kind == Token::Kind::Ident &&
               tok_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    void advance() {
        while (pos_ < src_.size() && src_[pos_].isSpace())
            ++pos_;
        tok_ = Token{};
        // Set before the token is read, so an unclosed quote is reported where the quote begins.
        tok_.pos = int(pos_);
        if (pos_ >= src_.size())
            return;
        const QChar c = src_[pos_];
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            tok_.kind = c == QLatin1Char('(') ? Token::Kind::LParen : Token::Kind::RParen;
            tok_.text = c;
            ++pos_;
        } else if (c == QLatin1Char('\'')) {
            tok_.kind = Token::Kind::String;
            ++pos_;
            for (;;) {
                if (pos_ >= src_.size())
                    error(QStringLiteral("a quoted value is not closed"));
                if (src_[pos_] == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote in the value: 'it''s' reads as it's.
                    if (pos_ + 1 < src_.size() && src_[pos_ + 1] == QLatin1Char('\'')) {
                        tok_.text += QLatin1Char('\'');
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                tok_.text += src_[pos_++];
            }
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            tok_.kind = Token::Kind::Op;
            tok_.text = c;
            ++pos_;
            // "<" may be followed by "=" or ">", and ">" only by "="; "=" stands alone.
            if (pos_ < src_.size() && c != QLatin1Char('=') &&
                (src_[pos_] == QLatin1Char('=') ||
                 (c == QLatin1Char('<') && src_[pos_] == QLatin1Char('>'))))
                tok_.text += src_[pos_++];
        } else if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            tok_.kind = Token::Kind::Number;
            // Gathers the characters without judging them, so 1,5 or an unquoted 2024-05-01 stays
            // one token. Whether it is a value is decided in setLiteral(), where the field's type
            // is known.
            while (pos_ < src_.size() &&
                   (src_[pos_].isDigit() || src_[pos_] == QLatin1Char('.') ||
                    src_[pos_] == QLatin1Char('-') || src_[pos_] == QLatin1Char(',')))
                tok_.text += src_[pos_++];
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            tok_.kind = Token::Kind::Ident;
            while (pos_ < src_.size() &&
                   (src_[pos_].isLetterOrNumber() || src_[pos_] == QLatin1Char('_')))
                tok_.text += src_[pos_++];
        } else {
            error(QStringLiteral("unexpected '%1'").arg(c));
        }
    }

    // Joins operands of one kind into one node, so a long chain of "and" or "or"
    // needs no deep recursion to evaluate or to free.
    std::unique_ptr<Filter::Node> join(Filter::Node::Kind kind, std::unique_ptr<Filter::Node> l,
                                       std::unique_ptr<Filter::Node> r) {
        // For `a and b and c` the first call wraps a and adds b, and the second appends c to the
        // same node. A bracketed chain of the same kind on the left is extended too, which leaves
        // its meaning unchanged.
        if (l->kind != kind) {
            auto node = std::make_unique<Filter::Node>();
            node->kind = kind;
            node->children.push_back(std::move(l));
            l = std::move(node);
        }
        l->children.push_back(std::move(r));
        return l;
    }

    // Each operand is a whole "and" chain, which is what makes "and" bind tighter.
    std::unique_ptr<Filter::Node> parseOr() {
        auto node = parseAnd();
        while (isKeyword("or")) {
            advance();
            node = join(Filter::Node::Kind::Or, std::move(node), parseAnd());
        }
        return node;
    }

    std::unique_ptr<Filter::Node> parseAnd() {
        auto node = parseNot();
        while (isKeyword("and")) {
            advance();
            node = join(Filter::Node::Kind::And, std::move(node), parseNot());
        }
        return node;
    }

    std::unique_ptr<Filter::Node> parseNot() {
        // Each "not" and "(" nests one level deeper; bounded so that no
        // expression can exhaust the stack.
        if (++depth_ > kMaxDepth)
            error(QStringLiteral("the expression is nested too deeply"));
        std::unique_ptr<Filter::Node> node;
        if (isKeyword("not")) {
            advance();
            node = std::make_unique<Filter::Node>();
            node->kind = Filter::Node::Kind::Not;
            // Takes just the next operand: `not a = 1 and b = 2` negates only the first
            // comparison. Calling itself allows "not not".
            node->children.push_back(parseNot());
        } else if (tok_.kind == Token::Kind::LParen) {
            advance();
            // Brackets start again at the loosest level, so they can hold a full expression.
            node = parseOr();
            if (tok_.kind != Token::Kind::RParen)
                error(QStringLiteral("')' expected"));
            advance();
        } else {
            node = parseComparison();
        }
        // Operands side by side do not add up; only nesting counts. An error skips this step, but
        // it also ends the parse.
        --depth_;
        return node;
    }

    std::unique_ptr<Filter::Node> parseComparison() {
        if (tok_.kind != Token::Kind::Ident)
            error(QStringLiteral("a field name expected"));
        const Filter::Column* column = nullptr;
        // Names match in any letter case, and the first matching column wins.
        for (const Filter::Column& c : columns_)
            if (c.name.compare(tok_.text, Qt::CaseInsensitive) == 0) {
                column = &c;
                break;
            }
        if (!column)
            error(QStringLiteral("unknown field '%1'").arg(tok_.text));
        // A negative index marks a column without a place in the stored row, so there would be
        // nothing for eval() to read.
        if (column->stored < 0)
            error(QStringLiteral("the calculated field '%1' cannot be filtered").arg(column->name));
        advance();

        // A word after the field name can only be a text test, so `name and` is reported as an
        // unknown comparison.
        if (tok_.kind == Token::Kind::Ident)
            return parseTextTest(*column);
        if (tok_.kind != Token::Kind::Op)
            error(QStringLiteral("a comparison (=, <>, <, >, <=, >=) expected"));
        auto node = std::make_unique<Filter::Node>();
        node->stored = column->stored;
        node->type = column->type;
        node->op = tok_.text == QLatin1String("=")    ? Op::Eq
                   : tok_.text == QLatin1String("<>") ? Op::Ne
                   : tok_.text == QLatin1String("<")  ? Op::Lt
                   : tok_.text == QLatin1String(">")  ? Op::Gt
                   : tok_.text == QLatin1String("<=") ? Op::Le
                                                      : Op::Ge;
        advance();

        if (tok_.kind != Token::Kind::String && tok_.kind != Token::Kind::Number)
            error(QStringLiteral("a value expected"));
        // The column's type, not the quotes, decides how the literal is read: `n = 12` and `n =
        // '12'` mean the same.
        setLiteral(*node, *column, tok_.text);
        advance();
        return node;
    }

    // field word 'literal', with a word the program added.
    std::unique_ptr<Filter::Node> parseTextTest(const Filter::Column& column) {
        // Looked up in lower case, the form in which addTextTest() stores the words.
        const auto maker = textTests().constFind(tok_.text.toLower());
        if (maker == textTests().cend())
            error(QStringLiteral("unknown comparison '%1'").arg(tok_.text));
        if (column.type != FieldType::String && column.type != FieldType::Memo)
            error(QStringLiteral("'%1' tests only text fields").arg(tok_.text));
        advance();
        if (tok_.kind != Token::Kind::String)
            error(QStringLiteral("a quoted value expected"));
        auto node = std::make_unique<Filter::Node>();
        node->kind = Filter::Node::Kind::Test;
        node->stored = column.stored;
        node->type = column.type;
        // The maker runs once here; the test it returns is then called for each row evaluated.
        node->test = (*maker)(tok_.text);
        advance();
        return node;
    }

    // Literals are read as a user types them into a field of that kind. An empty
    // number reads as 0, like an empty field; an empty or half-typed date is the
    // null date 30 December 1899, which no planting date equals.
    void setLiteral(Filter::Node& node, const Filter::Column& column, const QString& literal) {
        bool read = true;
        switch (column.type) {
        case FieldType::String:
        case FieldType::Memo:
            node.text = literal.toUtf8();
            break;
        case FieldType::Date: {
            const forms::DateReading reading = forms::readDate(literal);
            static const qint64 nullDay = QDate(1899, 12, 30).toJulianDay();
            read = reading.kind != forms::DateReading::Invalid;
            // With an empty literal `d > ''` matches the rows dated after 30 December 1899, while
            // rows without a date still fail.
            node.day =
                reading.kind == forms::DateReading::Complete ? reading.date.toJulianDay() : nullDay;
            break;
        }
        case FieldType::Integer:
        case FieldType::Float:
        case FieldType::Currency:
            // Blank text is handled before the parsers see it. Money is read as a plain amount,
            // not in units, to suit the comparison in eval().
            if (literal.trimmed().isEmpty())
                node.number = 0;
            else if (column.type == FieldType::Currency)
                read = forms::parseAmount(literal, node.number);
            else
                read = forms::parseNumber(literal, node.number);
            break;
        }
        // The literal is still the current token, so the error points at it.
        if (!read)
            error(QStringLiteral("'%1' is not a valid value for the field '%2'")
                      .arg(literal, column.name));
    }

    // Counts nested parseNot() calls. The comparison itself takes one, so 199 "not" in front of it
    // are accepted and 200 are refused.
    static constexpr int kMaxDepth = 200;

    const QString& src_;
    const std::vector<Filter::Column>& columns_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    Token tok_;
};

} // namespace

// Defined here because destroying the tree needs the complete Node type, which only this source
// file has.
Filter::~Filter() = default;

// Adding a word again, in any letter case, replaces its maker. Filters already compiled keep the
// tests they were built with.
void Filter::addTextTest(const QString& word, TextTestMaker make) {
    textTests().insert(word.toLower(), std::move(make));
}

std::unique_ptr<Filter> Filter::compile(const QString& expression,
                                        const std::vector<Column>& columns) {
    std::unique_ptr<Filter> filter(new Filter);
    // If the parser throws, the unfinished filter is freed and the caller receives none.
    filter->root_ = Parser(expression, columns).parse();
    return filter;
}

// The row must have the stored layout described by the columns given to compile(), since the nodes
// keep only indexes and types.
bool Filter::matches(QByteArrayView row) const {
    return root_->eval(row);
}

} // namespace db
