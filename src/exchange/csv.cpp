#include "csv.h"

#include "localize/win1252.h"

#include <QStringDecoder>
#include <tuple>

namespace exchange::csv {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kUtf16LittleEndianMark[] = "\xFF\xFE";
constexpr char kUtf16BigEndianMark[] = "\xFE\xFF";
constexpr qsizetype kFlushSize = 1 << 20;

struct Decoded {
    QString text;
    Encoding encoding;
    bool marked;
    bool undecodable;
};

// Whether every surrogate of a UTF-16 text has its other half.
bool pairsWhole(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

Decoded decode(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    // A mark is dropped; a second one belongs to the first field.
    constexpr auto flags =
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    for (const auto& [mark, encoding, qtEncoding] :
         {std::tuple{kUtf16LittleEndianMark, Encoding::Utf16LittleEndian, QStringDecoder::Utf16LE},
          std::tuple{kUtf16BigEndianMark, Encoding::Utf16BigEndian, QStringDecoder::Utf16BE}}) {
        if (view.startsWith(mark)) {
            const QByteArrayView units = view.sliced(2);
            QStringDecoder utf16(qtEncoding, flags);
            QString text = utf16(units);
            const bool whole = units.size() % 2 == 0 && !utf16.hasError() && pairsWhole(text);
            return {std::move(text), encoding, true, !whole};
        }
    }
    const bool marked = view.startsWith(kByteOrderMark);
    if (marked)
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, flags);
    QString text = utf8(view);
    if (!utf8.hasError())
        return {std::move(text), Encoding::Utf8, marked, false};
    return {localize::decodeWin1252(view), Encoding::Windows1252, false, false};
}

// The separator the first line uses most outside quotes.
QChar detectSeparator(QStringView text) {
    int semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (QChar c : text) {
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
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'')
        ++i;
    return i < text.size() && isFormulaSign(text[i]);
}

} // namespace

QString textCell(const QString& text) {
    return isGuardedForm(text) ? u'\'' + text : text;
}

QString fromTextCell(const QString& cell) {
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
    if (!buffer_.isEmpty())
        file_.write(buffer_);
    buffer_.clear();
    return file_.commit();
}

namespace {

Document read(Decoded decoded, QChar separator) {
    const QString& text = decoded.text;
    Document doc;
    doc.separator = separator;
    doc.encoding = decoded.encoding;
    doc.encodingMarked = decoded.marked;
    doc.undecodable = decoded.undecodable;

    Record record;
    QString field;
    bool quoted = false; // inside a quoted field
    bool fieldStarted = false;
    bool recordStarted = false;
    int line = 1;
    record.line = 1;

    auto endField = [&] {
        record.fields << field;
        field.clear();
        fieldStarted = false;
    };
    auto endRecord = [&] {
        endField();
        doc.records.push_back(std::move(record));
        record = Record{};
        recordStarted = false;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!recordStarted) {
            record.line = line;
            recordStarted = true;
        }
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text[i + 1] == u'\n')))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == doc.separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++line;
            endRecord();
        } else {
            // Text after a closing quote is kept, as spreadsheet programs do.
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        record.unterminated = true;
    if (recordStarted)
        endRecord();
    return doc;
}

} // namespace

Document read(const QByteArray& bytes) {
    Decoded decoded = decode(bytes);
    const QChar separator = detectSeparator(decoded.text);
    return read(std::move(decoded), separator);
}

Document read(const QByteArray& bytes, QChar separator) {
    return read(decode(bytes), separator);
}

} // namespace exchange::csv
