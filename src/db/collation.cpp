/*
 * Compares two texts in one pass, code point by code point, without building folded copies. A
 * reader for UTF-16 or UTF-8 feeds compareWith(), where the first difference in weight decides,
 * then the length, then the first difference between the raw characters. Both public functions
 * share all but the reader, so well-formed text gets the same order in either encoding.
 */
#include "collation.h"

#include <QChar>
#include <array>
#include <cstdint>

namespace db {
namespace {

constexpr char32_t kAe = U'z' + 1;
constexpr char32_t kOe = U'z' + 2;
constexpr char32_t kAa = U'z' + 3;
// Characters outside Latin-1 sort after every letter of the Danish alphabet.
constexpr char32_t kBeyondLatin1 = 0x1000;

// Primary weights of the Latin-1 range.
constexpr std::array<char32_t, 256> makeLatin1Weights() {
    std::array<char32_t, 256> w{};
    for (char32_t c = 0; c < 256; ++c)
        w[c] = c;
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        w[c] = c - U'A' + U'a';
    // Walks the characters up to the literal's closing zero; a later call overrides the weight set
    // before it.
    auto set = [&w](const char32_t* chars, char32_t weight) {
        for (; *chars; ++chars)
            w[*chars] = weight;
    };
    set(U"ÀÁÂÃàáâã", U'a');
    set(U"Çç", U'c');
    set(U"ÈÉÊËèéêë", U'e');
    set(U"ÌÍÎÏìíîï", U'i');
    set(U"Ññ", U'n');
    set(U"ÒÓÔÕòóôõ", U'o');
    set(U"ÙÚÛùúû", U'u');
    set(U"ÜüÝýÿ", U'y');
    set(U"ÆæÄä", kAe);
    set(U"ØøÖö", kOe);
    set(U"Åå", kAa);
    return w;
}

constexpr std::array<char32_t, 256> kLatin1Weights = makeLatin1Weights();

char32_t primaryWeight(char32_t c) {
    if (c < 256)
        return kLatin1Weights[c];
    // The offset lifts the folded code above all Latin-1 weights: Ł (0x141) folds to 0x142 and
    // weighs 0x1142.
    return kBeyondLatin1 + QChar::toCaseFolded(c);
}

// Reads code points one at a time from UTF-16.
class Utf16Reader {
public:
    explicit Utf16Reader(QStringView s)
        : p_(s.utf16())
        , end_(s.utf16() + s.size()) {}
    bool atEnd() const { return p_ == end_; }
    char32_t next() {
        char16_t c = *p_++;
        // A surrogate without its partner is returned as it is.
        if (QChar::isHighSurrogate(c) && p_ != end_ && QChar::isLowSurrogate(*p_))
            return QChar::surrogateToUcs4(c, *p_++);
        return c;
    }

private:
    const char16_t* p_;
    const char16_t* end_;
};

// Reads code points one at a time from UTF-8; a malformed byte stands for itself.
class Utf8Reader {
public:
    explicit Utf8Reader(QByteArrayView s)
        : p_(reinterpret_cast<const uint8_t*>(s.data()))
        , end_(p_ + s.size()) {}
    bool atEnd() const { return p_ == end_; }
    char32_t next() {
        uint8_t b = *p_++;
        if (b < 0x80)
            return b;
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // A stray continuation byte, or a lead byte with too few bytes after it, is returned
        // alone, so reading never passes the end.
        if (extra == 0 || end_ - p_ < extra)
            return b;
        // The mask keeps the lead byte's payload bits. For æ, C3 A6: 0x03 shifted by six, plus
        // 0x26, gives 0xE6.
        char32_t c = b & (0x3F >> extra);
        for (int i = 0; i < extra; ++i)
            c = (c << 6) | (*p_++ & 0x3F);
        return c;
    }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

template <typename Reader, typename View> int compareWith(View a, View b) {
    Reader ra(a), rb(b);
    int tie = 0;
    while (!ra.atEnd() && !rb.atEnd()) {
        char32_t ca = ra.next(), cb = rb.next();
        if (ca == cb)
            continue;
        char32_t wa = primaryWeight(ca), wb = primaryWeight(cb);
        if (wa != wb)
            return wa < wb ? -1 : 1;
        // Only the first such difference is kept, and a later weight overrules it: "Abe" precedes
        // "abe" but follows "abc".
        if (tie == 0)
            tie = ca < cb ? -1 : 1;
    }
    // Length comes before the tie: "Abe" follows "ab", although A precedes a.
    if (!ra.atEnd())
        return 1;
    if (!rb.atEnd())
        return -1;
    return tie;
}

} // namespace

int compareText(QStringView a, QStringView b) {
    return compareWith<Utf16Reader>(a, b);
}

int compareUtf8(QByteArrayView a, QByteArrayView b) {
    return compareWith<Utf8Reader>(a, b);
}

} // namespace db
