#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The cells of an export, typed, and the files they are written to: a
// comma-separated file or a spreadsheet (.xlsx).
namespace exchange {

struct Cell {
    enum class Kind { Text, Number, Money, Date };
    Kind kind = Kind::Text;
    // The text of a text cell; for a number or an amount its edit form (empty for
    // no value); for a date empty.
    QString text = {};
    double number = 0; // a number or an amount, when text is not empty
    QDate date = {};   // invalid for no date
};

// One file of rows, put in place only by commit(): until then a file that was
// there stays as it was.
class SheetWriter {
public:
    virtual ~SheetWriter() = default;
    // False with errorString() when the file cannot be started.
    virtual bool open() = 0;
    virtual void writeHeader(const QStringList& titles) = 0;
    virtual void writeRow(const std::vector<Cell>& cells) = 0;
    // False with errorString() when writing failed (the target is then untouched).
    virtual bool commit() = 0;
    virtual QString errorString() const = 0;
    // How many texts were longer than a cell holds and were cut to fit.
    virtual int cutTexts() const { return 0; }
};

// Whether a file name asks for a spreadsheet: it ends in ".xlsx" in any letter case.
bool isSpreadsheetName(const QString& path);

// The writer a file name asks for: a spreadsheet for ".xlsx", else a
// comma-separated file.
std::unique_ptr<SheetWriter> writerFor(const QString& path, const QString& sheetName);

// The spreadsheet number format of money in the locale's currency form, with the
// currency's decimals and the symbol on the side the locale puts it
// ("#,##0.00 \"kr.\"" in Denmark, "\"$\"#,##0.00" in the United States).
QString currencyNumberFormat();

} // namespace exchange
