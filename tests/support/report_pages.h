#pragma once

// What a laid-out report page holds, by item and band names (for the tests of the
// report facility and of the program's printed lists).
#include "report/document.h"

#include <QStringList>
#include <stdexcept>
#include <vector>

namespace testing_support {

inline std::vector<const report::TextRun*> runsOf(const report::Page& page, const QString& item) {
    std::vector<const report::TextRun*> found;
    for (const report::TextRun& run : page.texts)
        if (run.item == item)
            found.push_back(&run);
    return found;
}

inline const report::TextRun& onlyRun(const report::Page& page, const QString& item) {
    const auto found = runsOf(page, item);
    if (found.size() != 1)
        throw std::runtime_error("expected one text of " + item.toStdString() + ", found " +
                                 std::to_string(found.size()));
    return *found.front();
}

inline QStringList texts(const report::Page& page, const QString& item) {
    QStringList out;
    for (const report::TextRun* run : runsOf(page, item))
        out << run->text;
    return out;
}

inline QStringList bandNames(const report::Page& page) {
    QStringList names;
    for (const report::PlacedBand& band : page.bands)
        names << band.name;
    return names;
}

} // namespace testing_support
