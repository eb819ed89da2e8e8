#pragma once

#include "pages.h"

#include <QAbstractScrollArea>
#include <optional>

namespace report {

// Shows one page of a report on a grey desk, laid out when it comes into view, at a
// zoom that fits the page's width, the whole page, or a factor chosen by the user.
// Only the page on view is held. The wheel scrolls the page and, past its end, goes
// on to the next page (or back to the one before).
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { FitToWidth, FitInView, Custom };

    explicit PageView(Pages& pages, QWidget* parent = nullptr);

    int currentPage() const { return current_; } // 0-based
    // Shows page `index` (which must exist), from its top.
    void showPage(int index);

    ZoomMode zoomMode() const { return mode_; }
    // Screen pixels per millimetre of paper, relative to the paper's real size.
    double zoomFactor() const;
    void fitToWidth();
    void fitInView();
    void zoomIn();
    void zoomOut();

signals:
    // The wheel asks for the page before (-1) or after (+1).
    void pageStepWanted(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize paperPixels() const;
    double realPixelsPerMm() const;
    void updateScrollBars();

    Pages& pages_;
    int current_ = -1;
    std::optional<Page> page_;
    ZoomMode mode_ = ZoomMode::FitToWidth;
    double factor_ = 1.0;
};

} // namespace report
