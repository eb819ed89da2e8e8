#pragma once

#include "definition.h"
#include "document.h"

#include <QDialog>
#include <QPrinter>

class QBoxLayout;
class QLabel;
class QPrintPreviewWidget;
class QAbstractButton;
class QPushButton;
class QToolButton;

namespace report {

// The print preview of a laid-out report: its pages as they will print, with page
// navigation and zoom, printing through the system's print dialog and saving as a
// PDF file. Its texts follow the program's interface language.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(Document document, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    const Document& document() const { return document_; }
    int pageCount() const;
    int currentPage() const; // 1-based
    void setCurrentPage(int page);
    QPrintPreviewWidget* view() const { return view_; }
    // The printer the print dialog offers and prints on; it keeps the user's choice
    // for the next print from this preview.
    QPrinter& printer() { return printer_; }

    // "Udskriv": the print dialog, then the pages on the printer chosen there.
    void printReport();
    // "Gem som PDF": a file dialog, then the pages written to that file.
    void saveAsPdf();

private:
    void buildControls();
    void retranslate();
    void arrangeToolbar();
    QRect screenArea() const;
    void showPageNumber();
    QPushButton* addButton(const char* objectName);
    QToolButton* addToolButton(const char* objectName);

    Document document_;
    QPrinter previewPrinter_; // the page set-up the pages are shown on
    QPrinter printer_;
    QPrintPreviewWidget* view_ = nullptr;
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

// Lays out the report (with the busy cursor meanwhile) and shows its pages in a
// modal preview until the user closes it. Engine errors of the layout are thrown.
void preview(const Report& report, QWidget* parent = nullptr);

} // namespace report
