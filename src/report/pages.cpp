/*
 * Derives the counting helpers of a page source from its knownPages(), complete() and
 * countAhead(), and hands out copies of a finished document's pages after a bounds check.
 */
#include "pages.h"

#include <stdexcept>

namespace report {

bool Pages::hasPage(int index) {
    if (index < 0)
        return false;
    // Asks for just the shortfall: index 5 with 3 pages known requests 3 more.
    while (index >= knownPages() && !complete())
        countAhead(index - knownPages() + 1);
    return index < knownPages();
}

void Pages::countAll() {
    while (!complete())
        countAhead(64);
}

Document Pages::document() {
    Document doc;
    doc.title = title();
    doc.paper = paper();
    for (int index = 0; hasPage(index); ++index)
        doc.pages.push_back(page(index));
    return doc;
}

Page FixedPages::page(int index) {
    if (index < 0 || index >= knownPages())
        throw std::out_of_range("no such page");
    return document_.pages[std::size_t(index)];
}

} // namespace report
