/*
 * Paints report pages onto a printer or into a PDF file. printPages() and writePdf() each open
 * their device and hand it to paintPages(), which fetches pages from the source one at a time and
 * stops when the progress callback says so. The drawing itself is done by paintPage(), which
 * scales from the document's millimetres to the device, so the same page fits different
 * resolutions. printDocument() and the writePdf() for a finished document wrap it in FixedPages
 * and take the same path.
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

QPageSize pageSizeOf(const QSizeF& paper) {
    return QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

// Paints the pages from..to (1-based, inclusive; to < 0: to the end) on a painter
// that is already active on a paged device, telling `progress` after each.
Outcome paintPages(Pages& pages, QPainter& painter, QPagedPaintDevice& device, const QRectF& paper,
                   int from, int to, const Progress& progress, int& done) {
    // hasPage() ends the loop even where `to` lies beyond the last page.
    for (int page = from; (to < 0 || page <= to) && pages.hasPage(page - 1); ++page) {
        // The device already stands on a fresh page at the start, so a break is needed only
        // between pages; printPages() adds the one between copies.
        if (page > from)
            device.newPage();
        paintPage(pages.page(page - 1), pages.paper(), painter, paper);
        ++done;
        // The count runs a little ahead of the painting, so it is known early.
        pages.countAhead(4);
        // An empty `progress` is allowed and means the run cannot be cancelled.
        if (progress && !progress(done, pages.knownPages(), pages.complete()))
            return Outcome::Cancelled;
    }
    return Outcome::Done;
}

} // namespace

void paintPage(const Document& document, int pageIndex, QPainter& painter,
               const QRectF& paperOnDevice) {
    // An index out of range paints nothing, whereas FixedPages::page() throws.
    if (pageIndex < 0 || pageIndex >= int(document.pages.size()))
        return;
    paintPage(document.pages[std::size_t(pageIndex)], document.paper, painter, paperOnDevice);
}

void paintPage(const Page& page, const QSizeF& paperSize, QPainter& painter,
               const QRectF& paperOnDevice) {
    // Keeps the scale below from dividing by zero.
    if (paperSize.isEmpty())
        return;
    // Millimetres of the document onto the paper, kept in proportion on other paper.
    const double scale = std::min(paperOnDevice.width() / paperSize.width(),
                                  paperOnDevice.height() / paperSize.height());

    painter.save();
    painter.translate(paperOnDevice.topLeft());
    // `scale` is device pixels per millimetre: paper 210 mm wide on 2100 pixels gives 10. Dividing
    // by kUnitsPerMm offsets the factor by which coordinates are multiplied below.
    painter.scale(scale / kUnitsPerMm, scale / kUnitsPerMm);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto units = [](const QRectF& mm) {
        return QRectF(mm.topLeft() * kUnitsPerMm, mm.size() * kUnitsPerMm);
    };
    // Fills come first, then pictures, then texts, so that text stays on top.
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
        // The validity test makes sure the pen is set for the first run, even if its colour is
        // invalid and so equals the initial one.
        if (run.colour != colour || !colour.isValid()) {
            colour = run.colour;
            painter.setPen(colour);
        }
        // Only overflowing runs are cut to their box. The clip must be lifted for the next
        // ordinary run, or that would be cut to the earlier box.
        if (run.overflows)
            painter.setClipRect(units(run.box));
        else if (painter.hasClipping())
            painter.setClipping(false);
        painter.drawText(run.origin * kUnitsPerMm, run.text);
    }
    painter.restore();
}

Outcome printPages(Pages& pages, QPrinter& printer, const Progress& progress) {
    printer.setFullPage(true);
    int from = 1;
    int to = -1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = printer.toPage() > 0 ? printer.toPage() : -1;
    }
    // Checked before the painter begins, so a range without pages starts no print job and counts
    // as done.
    if ((to >= 0 && from > to) || !pages.hasPage(from - 1))
        return Outcome::Done;
    QPainter painter;
    if (!painter.begin(&printer))
        return Outcome::Failed;
    // Copies the printer cannot make itself are painted again.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    int done = 0;
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            printer.newPage();
        if (paintPages(pages, painter, printer, QRectF(QPointF(0, 0), paper.size()), from, to,
                       progress, done) == Outcome::Cancelled) {
            // Must come before end(), which would otherwise complete the job.
            printer.abort();
            painter.end();
            return Outcome::Cancelled;
        }
    }
    return painter.end() ? Outcome::Done : Outcome::Failed;
}

bool printDocument(const Document& document, QPrinter& printer) {
    FixedPages pages(document);
    return printPages(pages, printer) != Outcome::Failed;
}

Outcome writePdf(Pages& pages, const QString& path, QString* reason, const Progress& progress) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return Outcome::Failed;
    }
    {
        // The inner block destroys painter and writer before commit(), so nothing still writes to
        // the file when it is put in place.
        QPdfWriter writer(&file);
        writer.setTitle(pages.title());
        writer.setCreator(QStringLiteral("Zudev"));
        writer.setResolution(1200);
        writer.setPageLayout(
            QPageLayout(pageSizeOf(pages.paper()), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            if (reason)
                *reason = file.errorString();
            return Outcome::Failed;
        }
        const QRectF paper(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        int done = 0;
        const Outcome painted = paintPages(pages, painter, writer, paper, 1, -1, progress, done);
        painter.end();
        if (painted == Outcome::Cancelled) {
            file.cancelWriting();
            return Outcome::Cancelled;
        }
    }
    // Write errors met while painting also surface here, for instance a full disk: commit() then
    // fails and the existing file stays.
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return Outcome::Failed;
    }
    return Outcome::Done;
}

bool writePdf(const Document& document, const QString& path, QString* reason) {
    FixedPages pages(document);
    return writePdf(pages, path, reason) == Outcome::Done;
}

} // namespace report
