// Random filter expressions over a small random table, evaluated by the engine and,
// translated into a WHERE clause with bound values, by SQLite on the same rows.
// The generator knows what each literal means, so the translation does not rely on
// the engine's own reading of it. The meanings both sides follow: a field without a
// value reads as the empty text or 0; a row without a date satisfies no comparison
// with a date; an empty or half-typed date literal is 30 December 1899.
#include "db/collation.h"
#include "db/locale_forms.h"
#include "db_fixture.h"
#include "locale_guard.h"

#include <QRegularExpression>
#include <random>
#include <sqlite3.h>
#include <variant>

using db::FieldType;

namespace {

// Also listed in `kDates`, so rows can really hold this date and an "=" with an empty date literal
// can find something.
const QDate kNullDate(1899, 12, 30);

// The order is shared by position with `Generator::row` and with the table and binding loop in
// `Reference`; a new field has to be added in all of them.
const std::vector<db::FieldDef> kFields = {
    {"Regnr", FieldType::Integer}, {"Navn", FieldType::String, 40}, {"Antal", FieldType::Integer},
    {"Pris", FieldType::Float},    {"Beloeb", FieldType::Currency}, {"Plantet", FieldType::Date},
    {"Notater", FieldType::Memo}};

// Mixes case pairs, accents, outer blanks, quotes, filter keywords, digits and characters outside
// the basic plane. The empty text is stored as no value.
const QStringList kTexts = {"",       "Rose",  "rose",        "Rosé",       "Æble", "æble", "Øko",
                            "Åkande", "Aster", "Ole's bed",   "Hæk",        "hæk",  "Ü",    "Yucca",
                            "Zinnia", "a",     " Rose",       "Rose ",      "ß",    "漢字", "😀 Sol",
                            "Ærø",    "Arve",  "\"citeret\"", "and or not", "100"};
// These must fit in an `int`, since `row` converts them; the last two are the limits of 32 bits.
const std::vector<qint64> kWholes = {0, 1, 2, 7, -3, 1000, 1234567, 2147483647, -2147483647 - 1};
const std::vector<double> kNumbers = {0, 0.5, -1.25, 99.5, 1234.5, 0.1, 1e9, -1234567.75};
// Whole money units, divided by `db::kMoneyScale` wherever an amount is written or compared.
const std::vector<qint64> kMoney = {0, 1, 5000, 12345678, -10000, 999999990000, 250, -12345};
// Includes dates on both sides of the 1950 to 2049 range within which `dateText` may use the
// locale's short form.
const std::vector<QDate> kDates = {kNullDate,    {1944, 3, 14}, {1950, 1, 1},   {1999, 12, 31},
                                   {2000, 1, 1}, {2010, 4, 5},  {2049, 12, 31}, {2050, 1, 1},
                                   {99, 5, 6},   {2024, 2, 29}};

// The value a literal stands for, as SQLite gets it.
using Bound = std::variant<QString, double>;

// One condition in two languages: `filter` for the engine and `where` for SQLite. `values` holds
// one entry for each "?" in `where`, from left to right, and `kind` is the outermost operator,
// from which the enclosing expression decides about parentheses.
struct Expression {
    enum Kind { Comparison, Not, And, Or } kind = Comparison;
    QString filter;
    QString where;
    std::vector<Bound> values;
};

class Generator {
public:
    Generator(unsigned seed, const QLocale& locale)
        : random_(seed)
        , locale_(locale) {}

    // Gives 0 to count - 1, so `count` must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    // `chance(20)` is true for the draws 0 to 19 out of 0 to 99.
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T> const T& any(const std::vector<T>& from) {
        return from[pick(int(from.size()))];
    }
    const QString& any(const QStringList& from) { return from[pick(int(from.size()))]; }

    // Builds the values in the order of `kFields`. About one number, amount or date in five is
    // left without a value, and an empty text is too, so the rules for missing values get
    // exercised.
    std::vector<QVariant> row(int regnr) {
        auto maybe = [this](QVariant v) { return chance(20) ? QVariant() : v; };
        const QString text = any(kTexts), notes = any(kTexts);
        return {regnr,
                text.isEmpty() ? QVariant() : QVariant(text),
                maybe(int(any(kWholes))),
                maybe(any(kNumbers)),
                maybe(any(kMoney)),
                maybe(any(kDates)),
                notes.isEmpty() ? QVariant() : QVariant(notes)};
    }

    // `depth` limits the nesting: from 3 there can be at most eight comparisons. Above depth 0,
    // 35% of the results are a comparison, about 10% a "not" (15% of the remaining 65) and the
    // rest "and" or "or".
    Expression expression(int depth) {
        if (depth == 0 || chance(35))
            return comparison();
        if (chance(15)) {
            Expression inner = expression(depth - 1);
            // Parentheses may be left out only before a plain comparison. Without them, "not" in
            // front of "a and b" would negate just a.
            const bool parens = chance(50) || inner.kind != Expression::Comparison;
            return {Expression::Not,
                    keyword("not") + " " + (parens ? "(" + inner.filter + ")" : inner.filter),
                    "NOT (" + inner.where + ")", inner.values};
        }
        const bool both = chance(50);
        Expression left = expression(depth - 1), right = expression(depth - 1);
        // "and" binds before "or"; parentheses only where needed, or at random.
        auto operand = [&](const Expression& e) {
            // An "or" inside an "and" must be wrapped: "(a or b) and c" means something else
            // without the parentheses, while "a and b or c" does not need any.
            return (both && e.kind == Expression::Or) || chance(20) ? "(" + e.filter + ")"
                                                                    : e.filter;
        };
        Expression out;
        out.kind = both ? Expression::And : Expression::Or;
        out.filter = operand(left) + " " + keyword(both ? "and" : "or") + " " + operand(right);
        // The SQL form is fully parenthesised, so it does not depend on both languages ranking the
        // operators alike.
        out.where = "(" + left.where + (both ? ") AND (" : ") OR (") + right.where + ")";
        out.values = left.values;
        // Left before right, the order in which the "?" marks stand in `where`.
        out.values.insert(out.values.end(), right.values.begin(), right.values.end());
        return out;
    }

private:
    // Yields "NOT" in 20% of the cases, "Not" in 8% (a tenth of the rest) and "not" otherwise, so
    // the engine must accept keywords in any case.
    QString keyword(const char* word) {
        QString w = word;
        return chance(20) ? w.toUpper() : chance(10) ? w.left(1).toUpper() + w.mid(1) : w;
    }

    // Varies the case of the field name in the filter only; the SQL uses the name as defined.
    QString fieldName(const QString& name) {
        return chance(30) ? name.toLower() : chance(10) ? name.toUpper() : name;
    }

    // Doubles inner quotes, so Ole's bed becomes 'Ole''s bed'. The text is taken by value because
    // `replace` changes it in place.
    static QString quoted(QString text) { return "'" + text.replace("'", "''") + "'"; }

    Expression comparison() {
        static const char* const ops[] = {"=", "<>", "<", ">", "<=", ">="};
        static const char* const sqlOps[] = {"=", "<>", "<", ">", "<=", ">="};
        const int op = pick(6);
        const db::FieldDef& field = kFields[pick(int(kFields.size()))];
        // One time in five there are no blanks around the operator, as in "Antal>=7".
        const QString spaced = chance(20) ? QString(ops[op]) : " " + QString(ops[op]) + " ";
        const QString name = "\"" + field.name + "\"";
        Expression e;
        QString literal;
        switch (field.type) {
        case FieldType::String:
        case FieldType::Memo: {
            const QString text = any(kTexts);
            literal = quoted(text);
            // `COALESCE` makes a missing text equal to the empty one, and the collation makes
            // SQLite use the Danish order rather than comparing bytes.
            e.where = QString("COALESCE(%1, '') %2 ? COLLATE danish").arg(name, sqlOps[op]);
            e.values = {text};
            break;
        }
        case FieldType::Integer: {
            // 3000000000 is beyond 32 bits, so a filter such as "Antal < 3000000000" must hold for
            // each row and not wrap round.
            const qint64 value = chance(10) ? 3000000000 : any(kWholes);
            // The quoted form carries the locale's group separators: 1234567 is '1.234.567' in
            // Danish.
            literal = chance(50) ? QString::number(value) : quoted(locale_.toString(value));
            if (chance(5))
                literal = "''"; // reads as 0
            e.where = QString("COALESCE(%1, 0) %2 ?").arg(name, sqlOps[op]);
            e.values = {literal == "''" ? 0.0 : double(value)};
            break;
        }
        case FieldType::Float: {
            const double value = any(kNumbers);
            // Gives two or four decimals. No value in `kNumbers` has more than two, so nothing is
            // rounded away and `value` is still what the text means.
            literal = quoted(locale_.toString(value, 'f', 2 + 2 * pick(2)));
            // The unquoted form has a decimal point in every locale and two decimals, so it is
            // used only when those are enough: -1.25 * 100 leaves no fraction.
            if (chance(30) && std::fmod(value * 100, 1) == 0)
                literal = QString::number(value, 'f', 2); // the plain form
            if (chance(5))
                literal = "''";
            e.where = QString("COALESCE(%1, 0) %2 ?").arg(name, sqlOps[op]);
            e.values = {literal == "''" ? 0.0 : value};
            break;
        }
        case FieldType::Currency: {
            const qint64 units = any(kMoney);
            // The same division as in `Reference`, so equal units give exactly the same double and
            // "=" can be relied on.
            const double amount = double(units) / double(db::kMoneyScale);
            // Only multiples of 100 units, such as 5000, may become currency text; 250 units are
            // always written with four decimals.
            literal = quoted(units % 100 == 0 && chance(50) ? locale_.toCurrencyString(amount)
                                                            : locale_.toString(amount, 'f', 4));
            e.where = QString("COALESCE(%1, 0) %2 ?").arg(name, sqlOps[op]);
            e.values = {amount};
            break;
        }
        case FieldType::Date: {
            const QDate date = any(kDates);
            // Stays the picked date unless `dateText` writes an empty or half-typed one.
            QDate meant = date;
            literal = quoted(dateText(date, meant));
            // Without the `IS NOT NULL` part a missing date would give NULL, and NOT of NULL is
            // still NULL, so the row would drop out of a negated filter too. With it the
            // comparison is plainly false and "not" selects the row.
            e.where = QString("(%1 IS NOT NULL AND %1 %2 ?)").arg(name, sqlOps[op]);
            // Dates are stored and compared as ISO text, which sorts by date because the year is
            // padded: year 99 is "0099".
            e.values = {meant.toString(Qt::ISODate)};
            break;
        }
        }
        e.filter = fieldName(field.name) + spaced + literal;
        return e;
    }

    // A date written as a user or a window writes it; `meant` becomes the date the
    // text stands for.
    QString dateText(const QDate& date, QDate& meant) {
        const QString edit = date.toString(db::forms::dateEditFormat(locale_));
        const bool yearFirst = db::forms::dateEditFormat(locale_).startsWith('y');
        // Draws 5 and 6 both go to `default`, so two dates in seven are half typed.
        switch (pick(7)) {
        case 0:
            return edit;
        case 1:
            // The short form may show only two digits of the year. Outside this range they would
            // stand for another century, so the edit form is used instead.
            if (date.year() >= 1950 && date.year() <= 2049)
                return locale_.toString(date, QLocale::ShortFormat);
            return edit;
        case 2:
            return date.toString("dd-MM-yyyy");
        case 3:
            return date.toString("yyyy-MM-dd");
        case 4:
            meant = kNullDate;
            // Either nothing at all or just the separators, as an edit field looks before anything
            // is typed.
            return chance(50) ? QString() : QString(edit).remove(QRegularExpression("\\d"));
        default: {
            // Half typed: the edit form cut inside a day or month, or with one or
            // three digits of a four-digit year; the edit keeps its separators.
            meant = kNullDate;
            // With 05-04-2010 as dd-MM-yyyy, a cut at 4 leaves "05-0" and one at 7 leaves
            // "05-04-2". A cut at 8 is left out because "05-04-20" has a two-digit year and would
            // be a full date.
            static const std::vector<int> dayFirst = {1, 2, 4, 5, 7, 9},
                                          yearsFirst = {1, 2, 3, 4, 5, 6, 7};
            const int keep = any(yearFirst ? yearsFirst : dayFirst);
            QString text = edit.left(keep);
            // Half the time the remaining separators are kept, so "05-0" becomes "05-0-".
            if (chance(50))
                for (int i = keep; i < edit.size(); ++i)
                    if (!edit[i].isDigit())
                        text += edit[i];
            return text;
        }
        }
    }

    std::mt19937 random_;
    QLocale locale_;
};

// SQLite passes lengths in bytes and does not end the texts with a NUL, so the sizes have to go
// along.
int danish(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return db::compareUtf8(QByteArrayView(static_cast<const char*>(a), sizeA),
                           QByteArrayView(static_cast<const char*>(b), sizeB));
}

// The same rows in an in-memory SQLite database with the Danish text order.
class Reference {
public:
    explicit Reference(const std::vector<std::vector<QVariant>>& rows) {
        sqlite3_open(":memory:", &db_);
        // Has to be registered on this connection before a query names "danish"; otherwise
        // preparing that query fails.
        sqlite3_create_collation_v2(db_, "danish", SQLITE_UTF8, nullptr, danish, nullptr);
        sqlite3_exec(db_,
                     "CREATE TABLE t (Regnr INTEGER, Navn TEXT, Antal INTEGER, Pris REAL, "
                     "Beloeb REAL, Plantet TEXT, Notater TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
        for (const auto& row : rows) {
            // Parameters count from 1 and columns from 0, hence `i + 1`. Every column is bound for
            // each row, so no value is carried over from the row before.
            for (int i = 0; i < int(row.size()); ++i) {
                const QVariant& v = row[i];
                if (!v.isValid())
                    sqlite3_bind_null(insert, i + 1);
                else if (kFields[i].type == FieldType::Currency)
                    sqlite3_bind_double(insert, i + 1, double(v.toLongLong()) / db::kMoneyScale);
                else if (kFields[i].type == FieldType::Float)
                    sqlite3_bind_double(insert, i + 1, v.toDouble());
                else if (kFields[i].type == FieldType::Integer)
                    sqlite3_bind_int64(insert, i + 1, v.toLongLong());
                else
                    bindText(insert, i + 1,
                             kFields[i].type == FieldType::Date ? v.toDate().toString(Qt::ISODate)
                                                                : v.toString());
            }
            sqlite3_step(insert);
            // A statement must be reset before its parameters can be bound again.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    ~Reference() { sqlite3_close(db_); }

    // Returns the matching numbers in ascending order, the order in which the engine's table,
    // keyed on Regnr, is expected to deliver them. SQL that cannot be prepared is reported as a
    // test failure and gives an empty list.
    std::vector<int> select(const Expression& e) {
        std::vector<int> out;
        sqlite3_stmt* query = nullptr;
        const QByteArray sql =
            ("SELECT Regnr FROM t WHERE " + e.where + " ORDER BY Regnr").toUtf8();
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &query, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << " in " << sql.constData();
            return out;
        }
        for (int i = 0; i < int(e.values.size()); ++i) {
            if (const auto* text = std::get_if<QString>(&e.values[i]))
                bindText(query, i + 1, *text);
            else
                sqlite3_bind_double(query, i + 1, std::get<double>(e.values[i]));
        }
        while (sqlite3_step(query) == SQLITE_ROW)
            out.push_back(sqlite3_column_int(query, 0));
        sqlite3_finalize(query);
        return out;
    }

private:
    static void bindText(sqlite3_stmt* statement, int index, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // `SQLITE_TRANSIENT` makes SQLite copy the bytes, because `utf8` is gone when this
        // function returns.
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_ = nullptr;
};

TEST_F(DbTest, FiltersSelectTheRowsSqliteSelects) {
    constexpr int kExpressionsPerLocale = 600;
    // A fixed start, raised by one for each locale, gives each its own sequence and lets a failing
    // filter turn up again on the next run.
    unsigned seed = 20240405;
    for (const char* name : kTestedLocales) {
        SCOPED_TRACE(name);
        LocaleGuard guard{QLocale(name)};
        // Literals must be written in the locale in which the engine is to read them, so the
        // generator gets the same one as the guard.
        Generator generate(seed++, QLocale(name));
        std::vector<std::vector<QVariant>> rows;
        for (int regnr = 1; regnr <= 40; ++regnr)
            rows.push_back(generate.row(regnr));
        // The locales share one data folder within this test, so each needs its own file name.
        const QString file = QString("Plants_%1.db").arg(name);
        auto table = makeTable(file, kFields, {"Regnr"}, rows);
        table->open();
        Reference reference(rows);

        int differences = 0;
        // Five differences end the work on this locale; the next one starts counting at 0.
        for (int i = 0; i < kExpressionsPerLocale && differences < 5; ++i) {
            const Expression e = generate.expression(3);
            std::vector<int> ours;
            try {
                table->setFilter(e.filter);
                ours = column(*table, "Regnr");
            } catch (const db::EngineError& error) {
                // The generator writes only valid filters, so an engine error counts as a
                // difference as well.
                ADD_FAILURE() << e.filter.toStdString() << ": " << error.message().toStdString();
                ++differences;
                continue;
            }
            const std::vector<int> theirs = reference.select(e);
            // Compares order as well as content, so the right rows in the wrong order also fail.
            if (ours != theirs) {
                ++differences;
                ADD_FAILURE() << e.filter.toStdString() << "\n  as SQL: " << e.where.toStdString()
                              << "\n  engine: " << testing::PrintToString(ours)
                              << "\n  SQLite: " << testing::PrintToString(theirs);
            }
        }
    }
}

} // namespace
