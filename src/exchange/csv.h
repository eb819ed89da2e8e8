#pragma once

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <memory>
#include <vector>

class QIODevice;

// Comma-separated files as spreadsheet programs read and write them: fields quoted
// where needed (a quote inside doubled), records ended by CR LF, UTF-8 with a
// byte-order mark. Where the locale writes decimals with "," the separator is ";".
namespace exchange {
class Progress;
}

namespace exchange::csv {

QChar separatorFor(const QLocale& locale = QLocale());

// A text as a cell that spreadsheet programs show as text: one beginning with "=",
// "+", "-" or "@" would be taken for a formula, so it gets a leading apostrophe.
// A text that is already apostrophes before such a sign gets one more, so that
// fromTextCell gives back every text exactly.
QString textCell(const QString& text);
// The text a cell written by textCell stands for; any other cell as it is.
QString fromTextCell(const QString& cell);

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

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

struct Document {
    QChar separator;
    Encoding encoding = Encoding::Utf8;
    // Whether a byte-order mark told the encoding (else the bytes were tried).
    bool encodingMarked = false;
    // A file marked as UTF-16 whose bytes are not: what could not be decoded was
    // replaced, so its records are not the file's.
    bool undecodable = false;
    std::vector<Record> records; // the header first
};

// The encoding's name as users know it from their spreadsheet programs.
QString encodingName(Encoding encoding);

// Reads a file's records one at a time, holding a part of the file at once: the
// memory it takes does not grow with the file. The encoding and separator are told
// as read() tells them.
class Reader {
public:
    // `device` is open for reading and at its start.
    explicit Reader(QIODevice& device, qint64 chunkSize = 1 << 18);
    // Reads the file through once to tell its encoding (and whether a file marked as
    // UTF-16 is), then its first line for the separator unless one is given. False
    // when `progress` stops it or the file cannot be read (see errorString()).
    bool start(Progress* progress = nullptr, QChar separator = {});
    // The next record; false at the end of the file or when reading fails.
    bool next(Record& record);
    // Back to the first record, to read the file again as before.
    bool restart() { return rewind(); }

    QChar separator() const { return separator_; }
    Encoding encoding() const { return encoding_; }
    bool encodingMarked() const { return marked_; }
    bool undecodable() const { return undecodable_; }
    // How far into the file the records read have come (to a part read ahead), and
    // the file's size.
    qint64 position() const { return consumed_; }
    qint64 size() const { return size_; }
    // A hash of the bytes read so far: two readings that end with the same one
    // read the same bytes.
    size_t fingerprint() const { return fingerprint_; }
    bool failed() const { return failed_; }
    QString errorString() const;

private:
    enum class Parse { Record, NeedMore, End };
    bool rewind();
    bool readChunk();
    Parse parse(Record& record);

    QIODevice& device_;
    qint64 chunkSize_;
    qint64 size_ = 0;
    qint64 dataStart_ = 0; // after the byte-order mark
    qint64 consumed_ = 0;
    QChar separator_;
    Encoding encoding_ = Encoding::Utf8;
    bool marked_ = false;
    bool undecodable_ = false;
    bool failed_ = false;
    bool atEnd_ = false;
    std::unique_ptr<QStringDecoder> decoder_;
    QString buffer_;
    qsizetype pos_ = 0;
    int line_ = 1;
    size_t fingerprint_ = 0;
};

// Reads a whole file's bytes: UTF-16 (little- or big-endian) when a byte-order mark
// says so, as spreadsheet programs write "Unicode text"; UTF-8 when a mark says so
// or the bytes are valid UTF-8; else Windows-1252 as older spreadsheet programs
// write it. The separator is the one of
// ";", "," and tab that the first line uses most outside quotes (";" when none).
// Line breaks may be CR LF, LF or CR; inside quotes they belong to the field.
Document read(const QByteArray& bytes);
// The same with a known separator.
Document read(const QByteArray& bytes, QChar separator);

} // namespace exchange::csv
