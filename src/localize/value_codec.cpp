/*
 * Turns texts into the quoted form of the language files and back, and lists of texts into one
 * comma-separated text and back. Encoding takes two passes, first doubling the quotes and then
 * lifting control characters out of them, so that decoding can walk the result once from left to
 * right. Decoding chooses between two readings by the first character. Values and lists share the
 * quote doubling and the notion of a blank, but neither form applies the other.
 */
#include "value_codec.h"

#include "win1252.h"

#include <algorithm>

namespace localize {

namespace {

// Control characters count as blank along with the space; a no-break space (code 160) does not.
bool isBlank(QChar ch) {
    return ch.unicode() <= 32;
}

void appendCodes(QString& out, QStringView codes) {
    for (QStringView piece : codes.split(u'#')) {
        bool ok = false;
        const int code = trimBlanks(piece).toInt(&ok, 10);
        // The mask keeps the low byte, so 300 gives 44, a comma; an empty piece leaves ok false
        // and is passed over.
        if (ok)
            out += win1252ToChar(static_cast<unsigned char>(code & 0xFF));
    }
}

// Quoted parts and code runs in turn; anything else after a quoted part ends
// the value.
QString decodeQuoted(QStringView stored) {
    QString out;
    out.reserve(stored.size());
    const qsizetype n = stored.size();
    qsizetype i = 0;
    while (i < n) {
        if (stored[i] == u'"') {
            // Ends with i just past the closing quote, or at n when the part is never closed; what
            // was read until then is kept.
            for (++i; i < n; ++i) {
                if (stored[i] == u'"') {
                    if (i + 1 < n && stored[i + 1] == u'"') {
                        out += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += stored[i];
            }
        } else if (stored[i] == u'#') {
            // The run reaches to the next quote, which is left unread so that the next turn opens
            // a quoted part with it.
            qsizetype close = stored.indexOf(u'"', i + 1);
            if (close < 0)
                close = n;
            appendCodes(out, stored.sliced(i + 1, close - i - 1));
            i = close;
        } else {
            break;
        }
    }
    return out;
}

QString quoted(QStringView text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar ch : text) {
        if (ch == u'"')
            out += u'"';
        out += ch;
    }
    out += u'"';
    return out;
}

} // namespace

QStringView trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString encodeValue(QStringView text) {
    const QString inQuotes = quoted(text);
    QString out;
    out.reserve(inQuotes.size() + 8);
    bool inRun = false;
    // The final quote from quoted() is no control character, so a run at the end of the text is
    // closed as well: an "a" followed by a line feed becomes "a"#10"".
    for (QChar ch : inQuotes) {
        if (ch.unicode() < 32) {
            if (!inRun)
                out += u'"';
            inRun = true;
            out += u'#';
            out += QString::number(ch.unicode());
        } else {
            if (inRun)
                out += u'"';
            inRun = false;
            out += ch;
        }
    }
    return out;
}

// Values the encoder wrote are read by one scan that honours doubled quotes, so
// a text that begins with "#" or holds a quote followed by "#" comes back as it
// was. Values without the leading quote keep the plain reading: code runs
// expanded where a quote and "#" meet, the rest literal.
QString decodeValue(QStringView stored) {
    // A lone quote is too short to be a quoted value and stays literal.
    if (stored.size() >= 2 && stored[0] == u'"')
        return decodeQuoted(stored);
    QString result;
    QStringView rest = stored;
    // For two"#13#10"lines the quote is found at 3, the run is 13#10, and the search goes on in
    // lines.
    for (qsizetype at = rest.indexOf(u"\"#"); at >= 0; at = rest.indexOf(u"\"#")) {
        result += rest.first(at);
        rest = rest.sliced(at + 2);
        const qsizetype close = rest.indexOf(u'"');
        appendCodes(result, close < 0 ? rest : rest.first(close));
        // Without a closing quote the run has taken the whole remainder, so nothing is left to
        // copy literally.
        rest = close < 0 ? QStringView() : rest.sliced(close + 1);
    }
    result += rest;
    return result;
}

QString toCommaText(const QStringList& items) {
    // A single empty item needs visible quotes, because an empty text reads back as a list without
    // items.
    if (items.size() == 1 && items.front().isEmpty())
        return QStringLiteral("\"\"");
    QString out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += u',';
        const QString& item = items[i];
        const bool needsQuotes = std::any_of(item.begin(), item.end(), [](QChar ch) {
            return isBlank(ch) || ch == u'"' || ch == u',';
        });
        out += needsQuotes ? quoted(item) : item;
    }
    return out;
}

QStringList fromCommaText(QStringView text) {
    // A code 0 ends the list text, as it ended the C strings lists were kept in.
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text = text.first(zero);
    const qsizetype n = text.size();
    auto skipBlanks = [&](qsizetype& i) {
        while (i < n && isBlank(text[i]))
            ++i;
    };

    QStringList items;
    qsizetype i = 0;
    skipBlanks(i);
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            for (++i; i < n; ++i) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i];
            }
        } else {
            // Only a quote at the start of an item opens a quoted one; further in it is an
            // ordinary character.
            const qsizetype start = i;
            while (i < n && !isBlank(text[i]) && text[i] != u',')
                ++i;
            item = text.sliced(start, i - start).toString();
        }
        items << item;
        // The comma is optional here, so blanks alone also separate: a b gives two items.
        skipBlanks(i);
        if (i < n && text[i] == u',') {
            // A comma as the very last character stands for one more empty item, so "a," gives
            // two.
            if (i + 1 == n)
                items << QString();
            ++i;
            skipBlanks(i);
        }
    }
    return items;
}

} // namespace localize
