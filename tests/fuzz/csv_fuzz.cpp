// Comma-separated files from outside: reading any bytes gives records, never a
// crash or hang; only a file marked as UTF-16 can be undecodable; records written
// back with the file's separator read back the same, and every field taken as a
// text survives the text cell that guards it.
#include "exchange/csv.h"
#include "fuzz_support.h"

#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const exchange::csv::Document doc = exchange::csv::read(bytes);
    check(doc.separator == u';' || doc.separator == u',' || doc.separator == u'\t');
    check(!doc.undecodable ||
          (doc.encodingMarked && (doc.encoding == exchange::csv::Encoding::Utf16LittleEndian ||
                                  doc.encoding == exchange::csv::Encoding::Utf16BigEndian)));
    // An undecodable file is refused as a whole, its records are not the file's.
    if (doc.undecodable || doc.records.empty() || doc.records.back().unterminated)
        return 0;

    // As the writer does: a byte-order mark first, so a field may begin with one.
    QByteArray written = "\xEF\xBB\xBF";
    for (const exchange::csv::Record& record : doc.records) {
        check(!record.fields.isEmpty() && record.line >= 1);
        QStringList quoted;
        for (const QString& field : record.fields) {
            quoted << exchange::csv::quoteField(field, doc.separator);
            check(exchange::csv::fromTextCell(exchange::csv::textCell(field)) == field);
        }
        written += (quoted.join(doc.separator) + QStringLiteral("\r\n")).toUtf8();
    }
    const exchange::csv::Document again = exchange::csv::read(written, doc.separator);
    check(again.records.size() == doc.records.size());
    for (std::size_t i = 0; i < doc.records.size(); ++i)
        check(again.records[i].fields == doc.records[i].fields);
    return 0;
}
