#include "preview_window.h"

#include "kit/busy_cursor.h"
#include "kit/dialogs.h"
#include "kit/language.h"
#include "layout.h"
#include "render.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {

using kit::LanguageTexts;

constexpr LanguageTexts kPreviewTitle{"Vis udskrift", "Print preview", "Forhåndsvisning",
                                      "Förhandsgranskning", "Druckvorschau"};
constexpr LanguageTexts kPrint{"Udskriv", "Print", "Skriv ut", "Skriv ut", "Drucken"};
constexpr LanguageTexts kSavePdf{"Gem som PDF", "Save as PDF", "Lagre som PDF", "Spara som PDF",
                                 "Als PDF speichern"};
constexpr LanguageTexts kClose{"Luk", "Close", "Lukk", "Stäng", "Schließen"};
constexpr LanguageTexts kFirstPage{"Første side", "First page", "Første side", "Första sidan",
                                   "Erste Seite"};
constexpr LanguageTexts kPreviousPage{"Forrige side", "Previous page", "Forrige side",
                                      "Föregående sida", "Vorherige Seite"};
constexpr LanguageTexts kNextPage{"Næste side", "Next page", "Neste side", "Nästa sida",
                                  "Nächste Seite"};
constexpr LanguageTexts kLastPage{"Sidste side", "Last page", "Siste side", "Sista sidan",
                                  "Letzte Seite"};
constexpr LanguageTexts kZoomIn{"Zoom ind", "Zoom in", "Zoom inn", "Zooma in", "Vergrößern"};
constexpr LanguageTexts kZoomOut{"Zoom ud", "Zoom out", "Zoom ut", "Zooma ut", "Verkleinern"};
constexpr LanguageTexts kWholePage{"Hele siden", "Whole page", "Hele siden", "Hela sidan",
                                   "Ganze Seite"};
constexpr LanguageTexts kPageWidth{"Sidebredde", "Page width", "Sidebredde", "Sidbredd",
                                   "Seitenbreite"};
constexpr LanguageTexts kPageOf{"Side %1 af %2", "Page %1 of %2", "Side %1 av %2", "Sida %1 av %2",
                                "Seite %1 von %2"};
constexpr LanguageTexts kPdfFiles{"PDF-filer (*.pdf)", "PDF files (*.pdf)", "PDF-filer (*.pdf)",
                                  "PDF-filer (*.pdf)", "PDF-Dateien (*.pdf)"};
constexpr LanguageTexts kPdfNotSaved{
    "PDF-filen %1 kunne ikke gemmes:\n%2", "The PDF file %1 could not be saved:\n%2",
    "PDF-filen %1 kunne ikke lagres:\n%2", "PDF-filen %1 kunde inte sparas:\n%2",
    "Die PDF-Datei %1 konnte nicht gespeichert werden:\n%2"};
constexpr LanguageTexts kPrintNotStarted{
    "Udskriften kunne ikke startes på %1.", "Printing could not be started on %1.",
    "Utskriften kunne ikke startes på %1.", "Utskriften kunde inte startas på %1.",
    "Der Druck konnte auf %1 nicht gestartet werden."};

QString text(const LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

// The page set-up of the document on a printer: its paper, whole, without margins
// of the printer's own (the pages carry their margins).
void setUpPrinter(QPrinter& printer, const Document& document) {
    const QPageSize size(document.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const auto orientation = document.paper.width() > document.paper.height()
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    printer.setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    printer.setDocName(document.title);
}

// Where "Gem som PDF" starts: the folder last saved to in this run, else the
// user's documents folder.
QString& lastPdfFolder() {
    static QString folder;
    return folder;
}

// A file name made from a report's title: no path separators or control characters.
QString fileNameFor(const QString& title) {
    QString name = title.trimmed();
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return (name.isEmpty() ? QStringLiteral("Udskrift") : name) + QStringLiteral(".pdf");
}

} // namespace

PreviewWindow::PreviewWindow(Document document, QWidget* parent)
    : QDialog(parent)
    , document_(std::move(document))
    , previewPrinter_(QPrinter::HighResolution)
    , printer_(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setUpPrinter(previewPrinter_, document_);
    setUpPrinter(printer_, document_);
    // One copy of all pages, one-sided, from the printer's automatic paper bin.
    printer_.setCopyCount(1);
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setDuplex(QPrinter::DuplexNone);
    printer_.setPaperSource(QPrinter::Auto);

    view_ = new QPrintPreviewWidget(&previewPrinter_, this);
    view_->setObjectName(QStringLiteral("Pages"));
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { printDocument(document_, *printer); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::showPageNumber);
    buildControls();
    retranslate();
    connect(&kit::InterfaceLanguage::instance(), &kit::InterfaceLanguage::changed, this,
            &PreviewWindow::retranslate);

    // Most of the screen's height, in the proportion of the page, and at least as
    // wide as the toolbar.
    const QRect screen = screenArea();
    const int height = std::max(480, screen.height() * 9 / 10);
    resize(std::min(screen.width(), std::max(height * 4 / 5, minimumSizeHint().width())), height);
    view_->fitToWidth();
    view_->setFocus();
}

PreviewWindow::~PreviewWindow() = default;

QPushButton* PreviewWindow::addButton(const char* objectName) {
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QToolButton* PreviewWindow::addToolButton(const char* objectName) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void PreviewWindow::buildControls() {
    firstPage_ = addToolButton("FirstPage");
    previousPage_ = addToolButton("PreviousPage");
    nextPage_ = addToolButton("NextPage");
    lastPage_ = addToolButton("LastPage");
    connect(firstPage_, &QAbstractButton::clicked, this, [this] { setCurrentPage(1); });
    connect(previousPage_, &QAbstractButton::clicked, this,
            [this] { setCurrentPage(currentPage() - 1); });
    connect(nextPage_, &QAbstractButton::clicked, this,
            [this] { setCurrentPage(currentPage() + 1); });
    connect(lastPage_, &QAbstractButton::clicked, this, [this] { setCurrentPage(pageCount()); });
    firstPage_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    previousPage_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    nextPage_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    lastPage_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));

    pageNumber_ = new QLabel(this);
    pageNumber_->setObjectName(QStringLiteral("PageNumber"));
    pageNumber_->setAlignment(Qt::AlignCenter);

    zoomOut_ = addToolButton("ZoomOut");
    zoomIn_ = addToolButton("ZoomIn");
    wholePage_ = addButton("WholePage");
    pageWidth_ = addButton("PageWidth");
    zoomOut_->setText(QStringLiteral("−"));
    zoomIn_->setText(QStringLiteral("+"));
    connect(zoomOut_, &QAbstractButton::clicked, view_, [this] { view_->zoomOut(); });
    connect(zoomIn_, &QAbstractButton::clicked, view_, [this] { view_->zoomIn(); });
    connect(wholePage_, &QAbstractButton::clicked, view_, &QPrintPreviewWidget::fitInView);
    connect(pageWidth_, &QAbstractButton::clicked, view_, &QPrintPreviewWidget::fitToWidth);

    print_ = addButton("Print");
    savePdf_ = addButton("SavePdf");
    connect(print_, &QAbstractButton::clicked, this, &PreviewWindow::printReport);
    connect(savePdf_, &QAbstractButton::clicked, this, &PreviewWindow::saveAsPdf);
    close_ = addButton("Close");
    connect(close_, &QAbstractButton::clicked, this, &QDialog::reject);
    print_->setDefault(true);

    const auto shortcut = [this](QKeySequence keys, QAbstractButton* button) {
        connect(new QShortcut(keys, this), &QShortcut::activated, button, &QAbstractButton::click);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), firstPage_);
    shortcut(QKeySequence(Qt::Key_PageUp), previousPage_);
    shortcut(QKeySequence(Qt::Key_PageDown), nextPage_);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_End), lastPage_);
    shortcut(QKeySequence::ZoomIn, zoomIn_);
    shortcut(QKeySequence::ZoomOut, zoomOut_);
    shortcut(QKeySequence::Print, print_);
    shortcut(QKeySequence::Save, savePdf_);

    auto* pages = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(firstPage_), static_cast<QWidget*>(previousPage_),
                       static_cast<QWidget*>(pageNumber_), static_cast<QWidget*>(nextPage_),
                       static_cast<QWidget*>(lastPage_)})
        pages->addWidget(w);
    pages->addSpacing(16);
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{zoomOut_, zoomIn_, wholePage_, pageWidth_})
        pages->addWidget(b);
    pages->addStretch(1);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    for (QPushButton* b : {print_, savePdf_, close_})
        actions->addWidget(b);

    // One row, or two where the screen is too narrow for one (long texts, a
    // large font): the buttons on the right are never pushed off the screen.
    toolbar_ = new QBoxLayout(QBoxLayout::LeftToRight);
    toolbar_->addLayout(pages, 1);
    toolbar_->addLayout(actions);
    auto* column = new QVBoxLayout(this);
    column->addLayout(toolbar_);
    column->addWidget(view_, 1);

    // Tab order as the controls read: the toolbar, then the pages.
    QWidget* previous = firstPage_;
    for (QWidget* w :
         std::initializer_list<QWidget*>{previousPage_, nextPage_, lastPage_, zoomOut_, zoomIn_,
                                         wholePage_, pageWidth_, print_, savePdf_, close_, view_}) {
        setTabOrder(previous, w);
        previous = w;
    }
}

void PreviewWindow::retranslate() {
    setWindowTitle(document_.title.isEmpty()
                       ? text(kPreviewTitle)
                       : document_.title + QStringLiteral(" - ") + text(kPreviewTitle));
    firstPage_->setToolTip(text(kFirstPage));
    previousPage_->setToolTip(text(kPreviousPage));
    nextPage_->setToolTip(text(kNextPage));
    lastPage_->setToolTip(text(kLastPage));
    zoomIn_->setToolTip(text(kZoomIn));
    zoomOut_->setToolTip(text(kZoomOut));
    wholePage_->setText(text(kWholePage));
    pageWidth_->setText(text(kPageWidth));
    print_->setText(text(kPrint));
    savePdf_->setText(text(kSavePdf));
    close_->setText(text(kClose));
    showPageNumber();
    arrangeToolbar();
}

QRect PreviewWindow::screenArea() const {
    const QWidget* opener = parentWidget();
    return (opener ? opener->screen() : QGuiApplication::primaryScreen())->availableGeometry();
}

// The toolbar in one row when the screen has room for it with the window's frame,
// else in two.
void PreviewWindow::arrangeToolbar() {
    ensurePolished();
    toolbar_->setDirection(QBoxLayout::LeftToRight);
    toolbar_->invalidate();
    const int frame = frameGeometry().width() - geometry().width();
    const QMargins margins = layout()->contentsMargins();
    const int oneRow = toolbar_->minimumSize().width() + margins.left() + margins.right() + frame;
    if (oneRow > screenArea().width())
        toolbar_->setDirection(QBoxLayout::TopToBottom);
}

int PreviewWindow::pageCount() const {
    return int(document_.pages.size());
}

int PreviewWindow::currentPage() const {
    return std::max(1, view_->currentPage());
}

void PreviewWindow::setCurrentPage(int page) {
    view_->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
    showPageNumber();
}

void PreviewWindow::showPageNumber() {
    const int count = pageCount();
    const int page = count > 0 ? currentPage() : 0;
    pageNumber_->setText(text(kPageOf).arg(page).arg(count));
    firstPage_->setEnabled(page > 1);
    previousPage_->setEnabled(page > 1);
    nextPage_->setEnabled(page < count);
    lastPage_->setEnabled(page < count);
}

void PreviewWindow::printReport() {
    QPrintDialog dialog(&printer_, this);
    dialog.setMinMax(1, std::max(1, int(document_.pages.size())));
    if (dialog.exec() != QDialog::Accepted)
        return;
    kit::BusyCursor busy;
    if (!printDocument(document_, printer_))
        kit::Dialogs::error(text(kPrintNotStarted).arg(printer_.printerName()));
}

void PreviewWindow::saveAsPdf() {
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path = kit::Dialogs::saveFile({.title = text(kSavePdf),
                                                 .filter = text(kPdfFiles),
                                                 .directory = folder,
                                                 .fileName = fileNameFor(document_.title),
                                                 .defaultSuffix = QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    lastPdfFolder() = QFileInfo(path).absolutePath();
    QString reason;
    kit::BusyCursor busy;
    if (!writePdf(document_, path, &reason))
        kit::Dialogs::error(text(kPdfNotSaved).arg(QDir::toNativeSeparators(path), reason));
}

void preview(const Report& report, QWidget* parent) {
    Document document;
    {
        kit::BusyCursor busy;
        document = layout(report);
    }
    PreviewWindow window(std::move(document), parent ? parent : QApplication::activeWindow());
    window.exec();
}

} // namespace report
