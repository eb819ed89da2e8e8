// Language files from outside: reading a file's bytes, decoding its values and
// reading comma lists must neither crash nor hang, and what is written must read
// back the same.
#include "fuzz_support.h"
#include "localize/ini_document.h"
#include "localize/language_file.h"
#include "localize/value_codec.h"

#include <cstdint>
#include <cstdlib>

namespace {

void checkValue(QStringView stored) {
    const QString plain = localize::decodeValue(stored);
    check(localize::decodeValue(localize::encodeValue(plain)) == plain);
}

void checkCommaList(QStringView text) {
    const QStringList items = localize::fromCommaText(text);
    check(localize::fromCommaText(localize::toCommaText(items)) == items);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = localize::decodeLanguageBytes(bytes);

    localize::IniDocument document;
    document.parse(text);
    const QString written = document.toText();
    localize::IniDocument again;
    again.parse(localize::decodeLanguageBytes(localize::encodeLanguageText(written)));
    check(again.toText() == written);

    const auto sections = document.sections();
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const localize::IniSection section = document.section(i);
        // Of two equal sections the later one is found.
        const auto found = document.findSection(section.name);
        check(found.has_value() && found->name.compare(section.name, Qt::CaseInsensitive) == 0);
        const bool isFound = found->lines.begin() == section.lines.begin();
        for (const localize::IniLine line : section.lines) {
            if (!line.isEntry)
                continue;
            check(!isFound || document.findValue(section.name, line.key).has_value());
            checkValue(line.value);
            checkCommaList(localize::decodeValue(line.value));
        }
    }
    checkValue(text);
    checkCommaList(text);
    return 0;
}
