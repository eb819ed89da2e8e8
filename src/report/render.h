#pragma once

#include "document.h"
#include "pages.h"

#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QRectF;

namespace report {

// Paints one page laid out on paper of the given size (mm) into the rectangle (in
// device pixels) that the paper occupies on the painter's device.
void paintPage(const Page& page, const QSizeF& paper, QPainter& painter,
               const QRectF& paperOnDevice);
void paintPage(const Document& document, int pageIndex, QPainter& painter,
               const QRectF& paperOnDevice);

// Told after each page painted onto a printer or file: the pages done, the pages
// known so far and whether that is all of them. Returns false to stop.
using Progress = std::function<bool(int done, int known, bool complete)>;

enum class Outcome { Done, Cancelled, Failed };

// Paints the pages the printer asks for (all, or its page range) on the whole paper,
// one at a time, so no more than one page is held. A cancelled print is aborted.
// Failed when the printer cannot be started.
Outcome printPages(Pages& pages, QPrinter& printer, const Progress& progress = {});
bool printDocument(const Document& document, QPrinter& printer);

// Writes the pages as a PDF file, one at a time: an existing file is replaced only
// once the new one is complete, and left as it was when cancelled or failed. On
// failure the reason is given.
Outcome writePdf(Pages& pages, const QString& path, QString* reason = nullptr,
                 const Progress& progress = {});
bool writePdf(const Document& document, const QString& path, QString* reason = nullptr);

} // namespace report
