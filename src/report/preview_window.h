#pragma once

#include "definition.h"
#include "document.h"
#include "pages.h"
#include "render.h"

#include <QDialog>
#include <QPrinter>
#include <QTimer>
#include <memory>

class QBoxLayout;
class QLabel;
class QAbstractButton;
class QPushButton;
class QToolButton;

namespace report {

class PageView;

// The print preview of a report: its pages as they will print, each laid out when it
// comes into view while the pages are counted in the background, with page
// navigation and zoom, printing through the system's print dialog and saving as a
// PDF file (both a page at a time, with a progress bar that can cancel them). Its
// texts follow the program's interface language.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(Document document, QWidget* parent = nullptr);
    // Over pages that outlive the window.
    explicit PreviewWindow(Pages& pages, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Every page, laid out now (for a short report).
    Document document() const { return pages_.document(); }
    // The pages known so far; the count is final once pageCountKnown().
    int pageCount() const;
    bool pageCountKnown() const { return pages_.complete(); }
    int currentPage() const; // 1-based
    void setCurrentPage(int page);
    PageView* view() const { return view_; }
    // The printer the print dialog offers and prints on; it keeps the user's choice
    // for the next print from this preview.
    QPrinter& printer() { return printer_; }

    // "Udskriv": the print dialog, then the pages on the printer chosen there.
    void printReport();
    // "Gem som PDF": a file dialog, then the pages written to that file.
    void saveAsPdf();

private:
    void setUp();
    void countSomePages();
    // Runs a print or PDF write with a progress bar and its cancel button.
    Outcome withProgress(const QString& title, const QString& label,
                         const std::function<Outcome(const Progress&)>& work);
    void buildControls();
    void retranslate();
    void arrangeToolbar();
    QRect screenArea() const;
    void showPageNumber();
    QPushButton* addButton(const char* objectName);
    QToolButton* addToolButton(const char* objectName);

    std::unique_ptr<Pages> ownPages_;
    Pages& pages_;
    QPrinter printer_;
    QTimer counting_; // counts the pages a slice at a time while the window is idle
    PageView* view_ = nullptr;
    QBoxLayout* toolbar_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QToolButton* firstPage_ = nullptr;
    QToolButton* previousPage_ = nullptr;
    QToolButton* nextPage_ = nullptr;
    QToolButton* lastPage_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QPushButton* wholePage_ = nullptr;
    QPushButton* pageWidth_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Shows the report in a modal preview until the user closes it, its first page at
// once; afterwards the tables stand on the last rows printed. Engine errors of the
// first page's layout are thrown.
void preview(const Report& report, QWidget* parent = nullptr);

} // namespace report
