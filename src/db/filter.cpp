#include "filter.h"

#include "collation.h"
#include "engine_error.h"
#include "field.h"
#include "record.h"

#include <QDate>

namespace db {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

struct Filter::Node {
    enum class Kind { Compare, And, Or, Not } kind = Kind::Compare;
    std::unique_ptr<Node> left, right;

    // Compare
    int stored = -1;
    FieldType type = FieldType::String;
    Op op = Op::Eq;
    bool blank = false; // literal '' : a test for no value
    QByteArray text;    // text literal, UTF-8
    qint64 whole = 0;   // Integer, Currency (ten-thousandths), Date (Julian day)
    double number = 0;  // Float

    bool eval(const QByteArray& row) const;
};

namespace {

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

template <typename T> int threeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

bool Filter::Node::eval(const QByteArray& row) const {
    switch (kind) {
    case Kind::And:
        return left->eval(row) && right->eval(row);
    case Kind::Or:
        return left->eval(row) || right->eval(row);
    case Kind::Not:
        return !left->eval(row);
    case Kind::Compare:
        break;
    }
    const QByteArrayView value = record::raw(row, stored);
    if (isTextType(type)) {
        // No text and the empty text are the same.
        if (op == Op::Eq || op == Op::Ne)
            return (value == QByteArrayView(text)) == (op == Op::Eq);
        return holds(op, compareUtf8(value, text));
    }
    if (blank)
        return op == Op::Eq ? value.isEmpty() : (op == Op::Ne && !value.isEmpty());
    if (value.isEmpty())
        return false;
    if (type == FieldType::Float) {
        double v = 0;
        record::readDouble(row, stored, v, type);
        return holds(op, threeWay(v, number));
    }
    qint64 v = 0;
    record::readInt(row, stored, v, type);
    return holds(op, threeWay(v, whole));
}

namespace {

struct Token {
    enum class Kind { End, Ident, String, Number, Op, LParen, RParen } kind = Kind::End;
    QString text;
    int pos = 0;
};

class Parser {
public:
    Parser(const QString& source, const std::vector<Filter::Column>& columns)
        : src_(source)
        , columns_(columns) {
        advance();
    }

    std::unique_ptr<Filter::Node> parse() {
        auto node = parseOr();
        if (tok_.kind != Token::Kind::End)
            error(QStringLiteral("unexpected '%1'").arg(tok_.text));
        return node;
    }

private:
    [[noreturn]] void error(const QString& what) const {
        throw EngineError(FilterSyntax, QStringLiteral("Invalid filter expression \"%1\": %2 at "
                                                       "position %3.")
                                            .arg(src_, what)
                                            .arg(tok_.pos + 1));
    }

    bool isKeyword(const char* word) const {
        return tok_.kind == Token::Kind::Ident &&
               tok_.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    void advance() {
        while (pos_ < src_.size() && src_[pos_].isSpace())
            ++pos_;
        tok_ = Token{};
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
            if (pos_ < src_.size() && c != QLatin1Char('=') &&
                (src_[pos_] == QLatin1Char('=') ||
                 (c == QLatin1Char('<') && src_[pos_] == QLatin1Char('>'))))
                tok_.text += src_[pos_++];
        } else if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            tok_.kind = Token::Kind::Number;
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

    std::unique_ptr<Filter::Node> join(Filter::Node::Kind kind, std::unique_ptr<Filter::Node> l,
                                       std::unique_ptr<Filter::Node> r) {
        auto node = std::make_unique<Filter::Node>();
        node->kind = kind;
        node->left = std::move(l);
        node->right = std::move(r);
        return node;
    }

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
        if (isKeyword("not")) {
            advance();
            return join(Filter::Node::Kind::Not, parseNot(), nullptr);
        }
        if (tok_.kind == Token::Kind::LParen) {
            advance();
            auto node = parseOr();
            if (tok_.kind != Token::Kind::RParen)
                error(QStringLiteral("')' expected"));
            advance();
            return node;
        }
        return parseComparison();
    }

    std::unique_ptr<Filter::Node> parseComparison() {
        if (tok_.kind != Token::Kind::Ident)
            error(QStringLiteral("a field name expected"));
        const Filter::Column* column = nullptr;
        for (const Filter::Column& c : columns_)
            if (c.name.compare(tok_.text, Qt::CaseInsensitive) == 0) {
                column = &c;
                break;
            }
        if (!column)
            error(QStringLiteral("unknown field '%1'").arg(tok_.text));
        if (column->stored < 0)
            error(QStringLiteral("the calculated field '%1' cannot be filtered").arg(column->name));
        advance();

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
        setLiteral(*node, *column, tok_.text);
        advance();
        return node;
    }

    void setLiteral(Filter::Node& node, const Filter::Column& column, const QString& literal) {
        if (isTextType(column.type)) {
            node.text = literal.toUtf8();
            return;
        }
        if (literal.isEmpty()) {
            node.blank = true;
            return;
        }
        QVariant value;
        if (!convert::parse(column.type, literal, value) || !value.isValid())
            error(QStringLiteral("'%1' is not a valid value for the field '%2'")
                      .arg(literal, column.name));
        switch (column.type) {
        case FieldType::Float:
            node.number = value.toDouble();
            break;
        case FieldType::Date:
            node.whole = value.toDate().toJulianDay();
            break;
        default:
            node.whole = value.toLongLong();
            break;
        }
    }

    const QString& src_;
    const std::vector<Filter::Column>& columns_;
    qsizetype pos_ = 0;
    Token tok_;
};

} // namespace

Filter::~Filter() = default;

std::unique_ptr<Filter> Filter::compile(const QString& expression,
                                        const std::vector<Column>& columns) {
    std::unique_ptr<Filter> filter(new Filter);
    filter->root_ = Parser(expression, columns).parse();
    return filter;
}

bool Filter::matches(const QByteArray& row) const {
    return root_->eval(row);
}

} // namespace db
