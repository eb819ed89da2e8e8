/*
 * Paints one page at a time, held from the page source, as a white sheet on a dark desk. The zoom
 * mode and the viewport size give a zoom factor, from which the sheet's size in pixels and then
 * the scroll ranges follow; painting reads them all afresh. Zoom changes and resizes therefore go
 * through updateScrollBars, which also asks for the repaint. At either end of the scroll range the
 * wheel only emits a signal, and the receiver decides whether to call showPage.
 */
#include "page_view.h"

#include "render.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace report {

namespace {

constexpr int kDeskMargin = 12;    // grey around the paper, in pixels
constexpr double kZoomStep = 1.25; // one click of zoom in or out
constexpr double kMinFactor = 0.1;
constexpr double kMaxFactor = 8.0;

} // namespace

PageView::PageView(Pages& pages, QWidget* parent)
    : QAbstractScrollArea(parent)
    , pages_(pages) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

double PageView::realPixelsPerMm() const {
    return logicalDpiX() / 25.4;
}

double PageView::zoomFactor() const {
    const QSizeF paper = pages_.paper();
    if (paper.isEmpty())
        return factor_;
    // The desk margin is taken off both sides first: a viewport 824 pixels wide leaves 800 for the
    // paper, which for 210 mm at 96 dpi gives a factor of about 1.01.
    const QSize room = viewport()->size() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
    const double real = realPixelsPerMm();
    switch (mode_) {
    case ZoomMode::FitToWidth:
        return std::max(kMinFactor, room.width() / paper.width() / real);
    case ZoomMode::FitInView:
        return std::max(kMinFactor,
                        std::min(room.width() / paper.width(), room.height() / paper.height()) /
                            real);
    case ZoomMode::Custom:
        break;
    }
    return factor_;
}

QSize PageView::paperPixels() const {
    const double perMm = zoomFactor() * realPixelsPerMm();
    // Whole pixels, rounded down, so a page fitted to the view fits it.
    return QSize(int(pages_.paper().width() * perMm), int(pages_.paper().height() * perMm));
}

void PageView::showPage(int index) {
    if (index != current_ || !page_) {
        // Dropping the old page first means two are never held at once. If laying out the new one
        // throws, page_ stays empty, so the next call tries again even for the same index.
        page_.reset();
        page_ = pages_.page(index);
        current_ = index;
    }
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::fitToWidth() {
    mode_ = ZoomMode::FitToWidth;
    updateScrollBars();
}

void PageView::fitInView() {
    mode_ = ZoomMode::FitInView;
    updateScrollBars();
}

void PageView::zoomIn() {
    // Starts from the factor on view, so the first click after a fitted mode steps from what is
    // shown and not from an older factor_.
    factor_ = std::min(kMaxFactor, zoomFactor() * kZoomStep);
    mode_ = ZoomMode::Custom;
    updateScrollBars();
}

void PageView::zoomOut() {
    factor_ = std::max(kMinFactor, zoomFactor() / kZoomStep);
    mode_ = ZoomMode::Custom;
    updateScrollBars();
}

void PageView::updateScrollBars() {
    const QSize desk = paperPixels() + QSize(2 * kDeskMargin, 2 * kDeskMargin);
    const QSize room = viewport()->size();
    // A desk smaller than the viewport gives a range of 0; one 1155 pixels high in a 600 pixel
    // view scrolls 0 to 555.
    horizontalScrollBar()->setRange(0, std::max(0, desk.width() - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, desk.height() - room.height()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PageView::scrollContentsBy(int, int) {
    // Nothing is shifted here: paintEvent takes the sheet's place from the bars, so a full repaint
    // is enough.
    viewport()->update();
}

void PageView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    QScrollBar* bar = verticalScrollBar();
    if (delta < 0 && bar->value() >= bar->maximum()) {
        emit pageStepWanted(+1);
        event->accept();
        return;
    }
    if (delta > 0 && bar->value() <= bar->minimum()) {
        // If a slot showed another page during the emit, current_ has changed and showPage has
        // scrolled to the top; going backwards, reading continues from the foot.
        const int before = current_;
        emit pageStepWanted(-1);
        if (current_ != before)
            bar->setValue(bar->maximum());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QSize paper = paperPixels();
    const QSize room = viewport()->size();
    // Centred while it is narrower than the view, else scrolled.
    const int x = paper.width() + 2 * kDeskMargin <= room.width()
                      ? (room.width() - paper.width()) / 2
                      : kDeskMargin - horizontalScrollBar()->value();
    const int y = kDeskMargin - verticalScrollBar()->value();
    const QRect sheet(QPoint(x, y), paper);
    painter.fillRect(sheet.translated(3, 3), palette().shadow());
    painter.fillRect(sheet, Qt::white);
    if (page_) {
        painter.setRenderHint(QPainter::Antialiasing);
        // Keeps the page's contents off the desk and the shadow.
        painter.setClipRect(sheet);
        paintPage(*page_, pages_.paper(), painter, QRectF(sheet));
    }
}

} // namespace report
