#pragma once

#include "document.h"

#include <QString>

class QPainter;
class QPrinter;
class QRectF;

namespace report {

// Paints one page of a laid-out report into the rectangle (in device pixels) that
// the paper occupies on the painter's device.
void paintPage(const Document& document, int pageIndex, QPainter& painter,
               const QRectF& paperOnDevice);

// Paints the pages the printer asks for (all, or its page range) on the whole paper.
// Returns false when the printer cannot be started.
bool printDocument(const Document& document, QPrinter& printer);

// Writes the document as a PDF file in one step: an existing file is replaced only
// once the new one is complete. On failure returns false with the reason.
bool writePdf(const Document& document, const QString& path, QString* reason = nullptr);

} // namespace report
