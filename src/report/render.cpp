/*
 * Draws laid-out pages with one routine, paintPage, for printers, the preview and PDF files, so
 * that they look the same. printDocument and writePdf each start a painter on their device and
 * pass it with the paper's size to paintPages, which starts new pages as needed. On each page
 * fills come first, then pictures, then texts, so text is never covered by a band's colour.
 */
#include "render.h"

#include "units.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace report {

namespace {

// The page size of a document as Qt names it (A4 for the reports of this program).
QPageSize pageSizeOf(const Document& document) {
    return QPageSize(document.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

// Paints the pages from..to (1-based, inclusive) on a painter that is already active
// on a paged device.
void paintPages(const Document& document, QPainter& painter, QPagedPaintDevice& device,
                const QRectF& paper, int from, int to) {
    for (int page = from; page <= to; ++page) {
        // Starting the painter has already opened the first page; a new page there would leave a
        // blank sheet in front.
        if (page > from)
            device.newPage();
        paintPage(document, page - 1, painter, paper);
    }
}

} // namespace

void paintPage(const Document& document, int pageIndex, QPainter& painter,
               const QRectF& paperOnDevice) {
    // An empty paper size would lead to a division by zero below.
    if (pageIndex < 0 || pageIndex >= int(document.pages.size()) || document.paper.isEmpty())
        return;
    const Page& page = document.pages[std::size_t(pageIndex)];
    // Millimetres of the document onto the paper, kept in proportion on other paper.
    const double scale = std::min(paperOnDevice.width() / document.paper.width(),
                                  paperOnDevice.height() / document.paper.height());

    painter.save();
    painter.translate(paperOnDevice.topLeft());
    // From here on the painter counts in units, kUnitsPerMm to the millimetre. On a device with 10
    // dots per millimetre the scale is 10 and one unit covers 10 / kUnitsPerMm dots.
    painter.scale(scale / kUnitsPerMm, scale / kUnitsPerMm);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto units = [](const QRectF& mm) {
        return QRectF(mm.topLeft() * kUnitsPerMm, mm.size() * kUnitsPerMm);
    };
    for (const Fill& fill : page.fills)
        painter.fillRect(units(fill.rect), fill.colour);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PictureRun& picture : page.pictures)
        painter.drawImage(units(picture.rect), picture.image);
    // Runs in a row mostly share their font and colour: set them only when they change.
    const QFont* font = nullptr;
    QColor colour;
    for (const TextRun& run : page.texts) {
        if (!font || run.font != *font) {
            font = &run.font;
            painter.setFont(unitFont(run.font));
        }
        // The colour starts invalid, so the first run always sets the pen.
        if (run.colour != colour || !colour.isValid()) {
            colour = run.colour;
            painter.setPen(colour);
        }
        // Only an overflowing run is clipped to its box. The clip is lifted for the next run,
        // which would otherwise be cut by a box that is not its own.
        if (run.overflows)
            painter.setClipRect(units(run.box));
        else if (painter.hasClipping())
            painter.setClipping(false);
        painter.drawText(run.origin * kUnitsPerMm, run.text);
    }
    painter.restore();
}

bool printDocument(const Document& document, QPrinter& printer) {
    printer.setFullPage(true);
    const int pageCount = int(document.pages.size());
    int from = 1;
    int to = pageCount;
    // A page number of 0 means not set. With 5 pages, a range of 2 to 9 prints 2 to 5.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }
    // Nothing to print, as with an empty document or a range past the end, counts as success and
    // starts no print job.
    if (from > to)
        return true;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Copies the printer cannot make itself are painted again.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    // Only the size is used: in full-page mode the painter's origin is already the corner of the
    // paper.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            printer.newPage();
        paintPages(document, painter, printer, QRectF(QPointF(0, 0), paper.size()), from, to);
    }
    return painter.end();
}

bool writePdf(const Document& document, const QString& path, QString* reason) {
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves an existing PDF untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    {
        // The block destroys the painter and the writer before commit(), so that the PDF is
        // complete when the file is put in place.
        QPdfWriter writer(&file);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Zudev"));
        writer.setResolution(1200);
        writer.setPageLayout(
            QPageLayout(pageSizeOf(document), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            if (reason)
                *reason = file.errorString();
            return false;
        }
        // At 1200 dots per inch a millimetre is about 47 dots, which is the scale paintPage finds.
        const QRectF paper(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        // A document without pages still gives a PDF with one blank page, since paintPage returns
        // at once for index 0.
        paintPages(document, painter, writer, paper, 1, std::max(1, int(document.pages.size())));
        painter.end();
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace report
