/*
 * Translates character-set names to numbers and back by searching one constant table in order.
 * Both directions share the table, and its numbers are distinct, so a listed name survives the
 * trip to its number and back.
 */
#include "char_sets.h"

#include <array>

namespace localize {

namespace {

struct CharSetName {
    const char16_t* name;
    quint8 value;
};

constexpr std::array<CharSetName, 19> kCharSets = {{
    {u"ANSI_CHARSET", 0},      {u"DEFAULT_CHARSET", 1},    {u"SYMBOL_CHARSET", 2},
    {u"MAC_CHARSET", 77},      {u"SHIFTJIS_CHARSET", 128}, {u"HANGEUL_CHARSET", 129},
    {u"JOHAB_CHARSET", 130},   {u"GB2312_CHARSET", 134},   {u"CHINESEBIG5_CHARSET", 136},
    {u"GREEK_CHARSET", 161},   {u"TURKISH_CHARSET", 162},  {u"VIETNAMESE_CHARSET", 163},
    {u"HEBREW_CHARSET", 177},  {u"ARABIC_CHARSET", 178},   {u"BALTIC_CHARSET", 186},
    {u"RUSSIAN_CHARSET", 204}, {u"THAI_CHARSET", 222},     {u"EASTEUROPE_CHARSET", 238},
    {u"OEM_CHARSET", 255},
}};

} // namespace

quint8 charSetFromName(QStringView name) {
    // The names in the table are upper case, so "greek_charset" matches and gives 161. Spaces are
    // not trimmed, so a padded name gives kDefaultCharSet.
    const QString upper = name.toString().toUpper();
    for (const CharSetName& entry : kCharSets) {
        if (upper == QStringView(entry.name))
            return entry.value;
    }
    return kDefaultCharSet;
}

QString charSetName(quint8 charSet) {
    for (const CharSetName& entry : kCharSets) {
        if (entry.value == charSet)
            return QString::fromUtf16(entry.name);
    }
    return QStringLiteral("DEFAULT_CHARSET");
}

} // namespace localize
