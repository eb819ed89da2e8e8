#pragma once

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <vector>

// Comma-separated files as spreadsheet programs read and write them: fields quoted
// where needed (a quote inside doubled), records ended by CR LF, UTF-8 with a
// byte-order mark. Where the locale writes decimals with "," the separator is ";".
namespace exchange::csv {

QChar separatorFor(const QLocale& locale = QLocale());

// One field as written: quoted when it holds the separator, a quote, a line break
// or blanks at either end (which spreadsheet programs would drop).
QString quoteField(const QString& value, QChar separator);

// Writes a file that is complete or absent: the records go to a temporary file that
// replaces the target only when everything was written.
class Writer {
public:
    Writer(const QString& path, QChar separator);
    // False with errorString() when the temporary file cannot be made.
    bool open();
    void writeRecord(const QStringList& fields);
    // Puts the file in place; false with errorString() when writing failed (the
    // target is then untouched).
    bool commit();
    QString errorString() const { return file_.errorString(); }

private:
    QSaveFile file_;
    QChar separator_;
    QString line_;
    QByteArray buffer_;
};

// One record of a file, with the line it starts on (1 for the first line).
struct Record {
    int line = 0;
    QStringList fields;
    // A quoted field that the file ended inside of.
    bool unterminated = false;
};

struct Document {
    QChar separator;
    std::vector<Record> records; // the header first
};

// Reads a whole file's bytes: UTF-8 (with or without a byte-order mark), else
// Windows-1252 as older spreadsheet programs write it. The separator is the one of
// ";", "," and tab that the first line uses most outside quotes (";" when none).
// Line breaks may be CR LF, LF or CR; inside quotes they belong to the field.
Document read(const QByteArray& bytes);
// The same with a known separator.
Document read(const QByteArray& bytes, QChar separator);

} // namespace exchange::csv
