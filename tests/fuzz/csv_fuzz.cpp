// Comma-separated files from outside: reading any bytes gives records, never a
// crash or hang; records written back with the file's separator read back the same.
#include "exchange/csv.h"
#include "fuzz_support.h"

#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const exchange::csv::Document doc = exchange::csv::read(bytes);
    check(doc.separator == u';' || doc.separator == u',' || doc.separator == u'\t');
    if (doc.records.empty() || doc.records.back().unterminated)
        return 0;

    // As the writer does: a byte-order mark first, so a field may begin with one.
    QByteArray written = "\xEF\xBB\xBF";
    for (const exchange::csv::Record& record : doc.records) {
        check(!record.fields.isEmpty() && record.line >= 1);
        QStringList quoted;
        for (const QString& field : record.fields)
            quoted << exchange::csv::quoteField(field, doc.separator);
        written += (quoted.join(doc.separator) + QStringLiteral("\r\n")).toUtf8();
    }
    const exchange::csv::Document again = exchange::csv::read(written, doc.separator);
    check(again.records.size() == doc.records.size());
    for (std::size_t i = 0; i < doc.records.size(); ++i)
        check(again.records[i].fields == doc.records[i].fields);
    return 0;
}
