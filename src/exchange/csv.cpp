/*
 * Reads and writes delimited text files one record at a time, and guards cells that spreadsheet
 * programs would take for formulas. Writer gathers records as UTF-8 and passes them to a QSaveFile
 * in blocks; without commit the target stays as it was. Reader needs start before next: start
 * settles encoding and separator, then next lets parse take a record from the decoded text and
 * calls readChunk whenever parse needs more. A record cut off by a chunk's end is parsed again
 * from its beginning, so parse moves pos_ past whole records only.
 */
#include "csv.h"

#include "localize/win1252.h"
#include "progress.h"

#include <QBuffer>
#include <QHashFunctions>
#include <QStringDecoder>

namespace exchange::csv {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kUtf16LittleEndianMark[] = "\xFF\xFE";
constexpr char kUtf16BigEndianMark[] = "\xFE\xFF";
// Writer hands its bytes to the file in blocks of about 1 MiB (1 << 20 = 1,048,576) instead of
// once per record.
constexpr qsizetype kFlushSize = 1 << 20;

// The separator the first line uses most outside quotes.
QChar detectSeparator(QStringView text) {
    int semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (QChar c : text) {
        // A doubled quote flips the flag twice and so leaves it as it was; it needs no case of its
        // own.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u'\t')
            ++tabs;
    }
    // Tab must beat both others and comma must beat semicolon, so a tie or a line without
    // separators gives ";": "a;b,c" has one of each and yields ";".
    if (tabs > semicolons && tabs > commas)
        return u'\t';
    return commas > semicolons ? u',' : u';';
}

} // namespace

QChar separatorFor(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? u';' : u',';
}

namespace {

bool isFormulaSign(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

// Apostrophes followed by a formula sign: the form textCell guards.
bool isGuardedForm(QStringView text) {
    // No apostrophe at all counts too, so "=1" qualifies like "'=1"; "'a" and a text of
    // apostrophes alone do not.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'')
        ++i;
    return i < text.size() && isFormulaSign(text[i]);
}

} // namespace

QString textCell(const QString& text) {
    // "=1" becomes "'=1" and "'=1" becomes "''=1", while "'a" stays as it is because fromTextCell
    // would not strip it either.
    return isGuardedForm(text) ? u'\'' + text : text;
}

QString fromTextCell(const QString& cell) {
    // The first character is tested separately because isGuardedForm also accepts a bare "=1",
    // which must not lose its sign.
    return cell.startsWith(u'\'') && isGuardedForm(cell) ? cell.sliced(1) : cell;
}

QString encodingName(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        return QStringLiteral("UTF-16");
    case Encoding::Windows1252:
        break;
    }
    return QStringLiteral("Windows-1252");
}

namespace {

bool needsQuotes(QStringView value, QChar separator) {
    if (value.isEmpty())
        return false;
    if (value.front().isSpace() || value.back().isSpace())
        return true;
    for (QChar c : value)
        if (c == separator || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

} // namespace

QString quoteField(const QString& value, QChar separator) {
    if (!needsQuotes(value, separator))
        return value;
    // Quotes inside are doubled before the outer pair is added, else the outer ones would be
    // doubled as well: say "hi" becomes "say ""hi""".
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

Writer::Writer(const QString& path, QChar separator)
    : file_(path)
    , separator_(separator) {}

bool Writer::open() {
    if (!file_.open(QIODevice::WriteOnly))
        return false;
    // The extra quarter leaves room for the record that carries the buffer past the flush size, so
    // that it seldom has to grow.
    buffer_.reserve(kFlushSize + (kFlushSize >> 2));
    buffer_.append(kByteOrderMark);
    return true;
}

void Writer::writeRecord(const QStringList& fields) {
    line_.clear();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line_ += separator_;
        if (needsQuotes(fields[i], separator_))
            line_ += quoteField(fields[i], separator_);
        else
            line_ += fields[i];
    }
    line_ += QStringLiteral("\r\n");
    buffer_ += line_.toUtf8();
    if (buffer_.size() >= kFlushSize) {
        file_.write(buffer_);
        buffer_.resize(0); // keeps its room for the next records
    }
}

bool Writer::commit() {
    // What has gathered since the last full block is still in memory here, and for a small file
    // that is everything, the byte-order mark included.
    if (!buffer_.isEmpty())
        file_.write(buffer_);
    buffer_.clear();
    // The results of the writes are not looked at on the way: QSaveFile remembers a failed write,
    // and its commit then returns false and leaves the target alone.
    return file_.commit();
}

Reader::Reader(QIODevice& device, qint64 chunkSize)
    : device_(device)
    , chunkSize_(chunkSize) {}

QString Reader::errorString() const {
    return device_.errorString();
}

namespace {

QStringDecoder::Encoding qtEncoding(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf16LittleEndian:
        return QStringDecoder::Utf16LE;
    case Encoding::Utf16BigEndian:
        return QStringDecoder::Utf16BE;
    case Encoding::Utf8:
    case Encoding::Windows1252:
        break;
    }
    return QStringDecoder::Utf8;
}

// Whether every surrogate of a UTF-16 text has its other half; `high` carries a
// high surrogate from the end of one part to the next.
bool pairsWhole(QStringView text, bool& high) {
    // A high surrogate at the very end passes here with `high` left true, because its other half
    // may open the next part; after the last part the caller has to test `high` itself.
    for (QChar c : text) {
        if (high && !c.isLowSurrogate())
            return false;
        if (!high && c.isLowSurrogate())
            return false;
        high = c.isHighSurrogate();
    }
    return true;
}

} // namespace

// Relies on dataStart_ and encoding_ being settled. The decoder is made anew because an old one
// may hold half a character, and the fingerprint starts from 0 so that a second reading can be
// compared with the first.
bool Reader::rewind() {
    if (!device_.seek(dataStart_)) {
        failed_ = true;
        return false;
    }
    // A mark is dropped; a second one belongs to the first field.
    if (encoding_ != Encoding::Windows1252)
        decoder_ = std::make_unique<QStringDecoder>(qtEncoding(encoding_),
                                                    QStringDecoder::Flag::ConvertInitialBom);
    buffer_.clear();
    pos_ = 0;
    line_ = 1;
    consumed_ = dataStart_;
    atEnd_ = false;
    fingerprint_ = 0;
    return true;
}

bool Reader::start(Progress* progress, QChar separator) {
    size_ = device_.size();
    // Peeking leaves the position alone; a file shorter than three bytes gives fewer and matches
    // no longer mark.
    const QByteArray head = device_.peek(3);
    marked_ = true;
    if (head.startsWith(kUtf16LittleEndianMark))
        encoding_ = Encoding::Utf16LittleEndian;
    else if (head.startsWith(kUtf16BigEndianMark))
        encoding_ = Encoding::Utf16BigEndian;
    else if (head.startsWith(kByteOrderMark))
        encoding_ = Encoding::Utf8;
    else
        marked_ = false;
    dataStart_ = !marked_ ? 0 : encoding_ == Encoding::Utf8 ? 3 : 2;

    // The bytes tried: a file marked as UTF-16 must be UTF-16, an unmarked one is
    // UTF-8 when every byte says so.
    const bool utf16 = encoding_ != Encoding::Utf8;
    if (utf16 || !marked_) {
        if (!rewind())
            return false;
        // One decoder serves all chunks, so a character split between two of them is put together
        // and not taken for an error.
        QStringDecoder check(qtEncoding(encoding_), QStringDecoder::Flag::ConvertInitialBom);
        bool high = false, whole = true;
        qint64 read = dataStart_;
        while (!device_.atEnd()) {
            const QByteArray bytes = device_.read(chunkSize_);
            // Nothing read although the device is not at its end means that reading failed.
            if (bytes.isEmpty()) {
                failed_ = true;
                return false;
            }
            read += bytes.size();
            const QString text = check(bytes);
            // One error settles the question, so the rest of the file is not read for it.
            if (check.hasError())
                break;
            if (utf16)
                whole = pairsWhole(text, high) && whole;
            if (progress && !progress->proceed(read, size_))
                return false;
        }
        // Besides decoder errors, UTF-16 is refused for a surrogate without its other half and for
        // an odd number of bytes after the two-byte mark: a size of 7 leaves 5, two units and half
        // of a third.
        const bool valid = !check.hasError() && !(utf16 && (high || !whole || (size_ - 2) % 2));
        if (utf16)
            undecodable_ = !valid;
        else if (!valid)
            encoding_ = Encoding::Windows1252;
    }
    // The trial has moved the device and may have changed the encoding, so position and decoder
    // are set up again before any record is read.
    if (!rewind())
        return false;
    if (!separator.isNull()) {
        separator_ = separator;
        return true;
    }
    // The separator the first line uses: read until the line is whole.
    qsizetype lineEnd = -1;
    // Each round scans from the start of the buffer, because the quote state is not kept between
    // rounds. The text read stays in the buffer with pos_ at 0, so next begins with it and no
    // further rewind is needed.
    while (lineEnd < 0 && readChunk()) {
        bool quoted = false;
        for (qsizetype i = 0; i < buffer_.size() && lineEnd < 0; ++i) {
            const QChar c = buffer_[i];
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && (c == u'\n' || c == u'\r'))
                lineEnd = i;
        }
    }
    separator_ = detectSeparator(buffer_);
    return !failed_;
}

bool Reader::readChunk() {
    if (atEnd_)
        return false;
    const QByteArray bytes = device_.read(chunkSize_);
    if (bytes.isEmpty() && !device_.atEnd()) {
        failed_ = true;
        atEnd_ = true;
        return false;
    }
    // Each chunk's hash seeds the next one, so the result depends on how the bytes were split into
    // chunks as well as on the bytes; compare readings made with the same chunk size.
    fingerprint_ = qHashBits(bytes.constData(), size_t(bytes.size()), fingerprint_);
    // Drops the records already taken but keeps the unfinished one, which is what holds the memory
    // down. It must come before the new text is appended.
    if (pos_ > 0) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
    // Windows-1252 has one byte per character, so a chunk can be decoded by itself without state
    // carried over.
    if (encoding_ == Encoding::Windows1252)
        buffer_ += localize::decodeWin1252(bytes);
    else
        buffer_ += (*decoder_)(bytes);
    if (device_.atEnd())
        atEnd_ = true;
    return true;
}

namespace {

// Line breaks inside a quoted part of a field.
int lineBreaks(QStringView text, bool followedByLineFeed) {
    // The CR of a CR LF is passed over and its LF counted, so "a\r\nb\rc" has two breaks.
    int lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' || (text[i] == u'\r' && !(i + 1 < text.size() ? text[i + 1] == u'\n'
                                                                           : followedByLineFeed)))
            ++lines;
    return lines;
}

} // namespace

Reader::Parse Reader::parse(Record& record) {
    const QString& text = buffer_;
    const qsizetype n = text.size();
    // Works on copies of pos_ and line_ and stores them back with a whole record. NeedMore
    // therefore changes neither, and the next call starts the record over with the longer buffer;
    // it is not returned once atEnd_ is set.
    qsizetype i = pos_;
    if (i >= n)
        return atEnd_ ? Parse::End : Parse::NeedMore;
    record.line = line_;
    record.fields.clear();
    record.unterminated = false;
    int line = line_;
    const QChar separator = separator_;
    for (;;) {
        QString field;
        if (i < n && text[i] == u'"') {
            qsizetype segment = ++i;
            for (;;) {
                const qsizetype quote = text.indexOf(u'"', i);
                if (quote < 0) {
                    if (!atEnd_)
                        return Parse::NeedMore;
                    const QStringView rest = QStringView(text).sliced(segment);
                    line += lineBreaks(rest, false);
                    field += rest;
                    record.fields << field;
                    record.unterminated = true;
                    pos_ = n;
                    line_ = line;
                    return Parse::Record;
                }
                // A quote at the end of the buffer may close the field or be the first of a
                // doubled pair; only the next character tells. For example, "a""b"x gives the
                // field a"bx.
                if (quote + 1 >= n && !atEnd_)
                    return Parse::NeedMore;
                const QStringView part = QStringView(text).sliced(segment, quote - segment);
                line += lineBreaks(part, false);
                field += part;
                if (quote + 1 < n && text[quote + 1] == u'"') {
                    field += u'"';
                    i = segment = quote + 2;
                    continue;
                }
                i = quote + 1;
                break;
            }
            // Text after a closing quote is kept, as spreadsheet programs do.
            qsizetype end = i;
            while (end < n && text[end] != separator && text[end] != u'\r' && text[end] != u'\n')
                ++end;
            field += QStringView(text).sliced(i, end - i);
            i = end;
        } else {
            qsizetype end = i;
            while (end < n && text[end] != separator && text[end] != u'\r' && text[end] != u'\n')
                ++end;
            field = text.sliced(i, end - i);
            i = end;
        }
        // The field may go on in the next chunk, even when the buffer seems to end neatly after
        // it.
        if (i >= n && !atEnd_)
            return Parse::NeedMore;
        record.fields << field;
        if (i >= n)
            break;
        const QChar c = text[i];
        if (c == separator) {
            ++i;
            if (i >= n && !atEnd_)
                return Parse::NeedMore;
            // A separator as the file's last character still opens a field: "a;" gives "a" and an
            // empty one.
            if (i >= n) {
                record.fields << QString();
                break;
            }
            continue;
        }
        if (c == u'\r') {
            // A CR at the end of the buffer may belong to a CR LF. Taking it alone would leave the
            // LF to be read as an empty record and put the line count off by one.
            if (i + 1 >= n && !atEnd_)
                return Parse::NeedMore;
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
        }
        ++i;
        ++line;
        break;
    }
    pos_ = i;
    line_ = line;
    return Parse::Record;
}

bool Reader::next(Record& record) {
    for (;;) {
        switch (parse(record)) {
        case Parse::Record:
            consumed_ = device_.pos();
            return true;
        case Parse::End:
            consumed_ = size_;
            return false;
        case Parse::NeedMore:
            if (!readChunk() && !atEnd_)
                return false;
            break;
        }
    }
}

namespace {

Document readAll(const QByteArray& bytes, QChar separator) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    Reader reader(buffer);
    Document doc;
    // A null separator asks start to detect one; the properties are copied after it because start
    // is what settles them.
    reader.start(nullptr, separator);
    doc.separator = reader.separator();
    doc.encoding = reader.encoding();
    doc.encodingMarked = reader.encodingMarked();
    doc.undecodable = reader.undecodable();
    Record record;
    while (reader.next(record))
        doc.records.push_back(record);
    return doc;
}

} // namespace

Document read(const QByteArray& bytes) {
    return readAll(bytes, {});
}

Document read(const QByteArray& bytes, QChar separator) {
    return readAll(bytes, separator);
}

} // namespace exchange::csv
