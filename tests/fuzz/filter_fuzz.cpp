// Filter expressions from outside: compiling any text must either give a filter or
// refuse it with a filter error, never crash or hang; a filter and its negation
// select complementary rows, and parentheses change nothing.
#include "db/engine_error.h"
#include "db/filter.h"
#include "db/record.h"
#include "fuzz_support.h"

#include <QDate>
#include <cstdint>
#include <cstdlib>

namespace {

using db::FieldType;

const std::vector<db::Filter::Column> kColumns = {
    {"Regnr", FieldType::Integer, 0}, {"Plantenavn", FieldType::String, 1},
    {"Antal", FieldType::Float, 2},   {"Pris", FieldType::Currency, 3},
    {"Plantet", FieldType::Date, 4},  {"Notater", FieldType::Memo, 5},
    {"Ialt", FieldType::Currency, -1}};

std::vector<QByteArray> sampleRows() {
    const std::vector<FieldType> types = {FieldType::Integer,  FieldType::String, FieldType::Float,
                                          FieldType::Currency, FieldType::Date,   FieldType::Memo};
    return {
        db::record::encode(types, {1, "Rose", 2.5, qint64(12345), QDate(2010, 4, 5), "x"}),
        db::record::encode(types, {{}, {}, {}, {}, {}, {}}),
        db::record::encode(types, {-7, "Æble 'rød'", -0.5, qint64(-1), QDate(1899, 12, 30), {}})};
}

std::unique_ptr<db::Filter> compiled(const QString& expression) {
    try {
        return db::Filter::compile(expression, kColumns);
    } catch (const db::EngineError& e) {
        if (e.errorCode() != db::FilterSyntax)
            std::abort();
        return nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    localeForInput(data[0]);
    const QString expression =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    static const std::vector<QByteArray> rows = sampleRows();

    const auto filter = compiled(expression);
    if (!filter)
        return 0;
    const auto negated = compiled("not (" + expression + ")");
    const auto grouped = compiled("(" + expression + ")");
    for (const QByteArray& row : rows) {
        const bool selected = filter->matches(row);
        // Only the depth bound may refuse what was accepted one level shallower.
        if (negated)
            check(negated->matches(row) == !selected);
        if (grouped)
            check(grouped->matches(row) == selected);
    }
    return 0;
}
