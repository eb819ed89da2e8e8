/*
 * Shows a report's pages in a dialog and sends them to a printer or a PDF file. Both constructors
 * end in setUp(), which prepares printer, view and controls and starts a timer that counts pages
 * in slices until the source is complete. Page moves from buttons, shortcuts and the view go
 * through setCurrentPage(), after which showPageNumber() brings the label and buttons in line with
 * the count. Printing and saving run inside withProgress(), which halts the timer, because
 * counting, viewing and output share the one page source.
 */
#include "preview_window.h"

#include "kit/busy_cursor.h"
#include "kit/dialogs.h"
#include "kit/handlers.h"
#include "kit/language.h"
#include "kit/progress_window.h"
#include "layout.h"
#include "page_view.h"
#include "render.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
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

// The texts stand in a fixed order: Danish, English, Norwegian, Swedish, German. Where a text
// holds %1 or %2, its translations must hold the same ones, as callers fill them in by number.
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
// Takes the place of kPageOf while the count is still open, so both need the page as %1 and the
// count as %2.
constexpr LanguageTexts kPageOfAtLeast{"Side %1 af mindst %2", "Page %1 of at least %2",
                                       "Side %1 av minst %2", "Sida %1 av minst %2",
                                       "Seite %1 von mindestens %2"};
constexpr LanguageTexts kPrintingPage{"Udskriver side %1 …", "Printing page %1 …",
                                      "Skriver ut side %1 …", "Skriver ut sida %1 …",
                                      "Drucke Seite %1 …"};
constexpr LanguageTexts kSavingPage{"Gemmer side %1 i PDF-filen …",
                                    "Saving page %1 to the PDF file …",
                                    "Lagrer side %1 i PDF-filen …", "Sparar sida %1 i PDF-filen …",
                                    "Speichere Seite %1 in der PDF-Datei …"};
constexpr LanguageTexts kCancel{"Annuller", "Cancel", "Avbryt", "Avbryt", "Abbrechen"};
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
void setUpPrinter(QPrinter& printer, const Pages& pages) {
    const QSizeF paper = pages.paper();
    const QPageSize size(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    const auto orientation =
        paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    printer.setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0)));
    // Puts the painter's origin at the corner of the paper. Otherwise it would lie at the corner
    // of the printable area, and pages that carry their own margins would come out shifted.
    printer.setFullPage(true);
    printer.setDocName(pages.title());
}

// How long one slice of counting pages may keep the window from its events.
constexpr int kCountingSliceMs = 12;
// How long a print or PDF runs before it shows its progress.
constexpr int kProgressAfterMs = 400;

// Where "Gem som PDF" starts: the folder last saved to in this run, else the
// user's documents folder.
QString& lastPdfFolder() {
    // One value for the whole program, shared by its preview windows; the returned reference lets
    // saveAsPdf() both read and replace it.
    static QString folder;
    return folder;
}

// A file name made from a report's title: no path separators or control characters.
QString fileNameFor(const QString& title) {
    QString name = title.trimmed();
    for (QChar& c : name) {
        // A title "Sales 3/4" gives "Sales 3_4.pdf"; one that is empty after trimming gives
        // "Udskrift.pdf".
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return (name.isEmpty() ? QStringLiteral("Udskrift") : name) + QStringLiteral(".pdf");
}

} // namespace

// Members are initialised in the order the class declares them, so ownPages_ must stay declared
// before pages_: the reference is bound to the object that ownPages_ holds.
PreviewWindow::PreviewWindow(Document document, QWidget* parent)
    : QDialog(parent)
    , ownPages_(std::make_unique<FixedPages>(std::move(document)))
    , pages_(*ownPages_)
    , printer_(QPrinter::HighResolution) {
    setUp();
}

// ownPages_ stays null here, as the window only borrows the caller's pages.
PreviewWindow::PreviewWindow(Pages& pages, QWidget* parent)
    : QDialog(parent)
    , pages_(pages)
    , printer_(QPrinter::HighResolution) {
    setUp();
}

// The order of steps matters: view_ must exist before buildControls() connects the zoom buttons to
// it, and the controls must exist before retranslate() fills in their texts. Errors from finding
// or showing the first page are not caught here, so they leave the constructor, unlike those of
// later page moves, which run inside runHandler().
void PreviewWindow::setUp() {
    setObjectName(QStringLiteral("PreviewWindow"));
    setUpPrinter(printer_, pages_);
    // One copy of all pages, one-sided, from the printer's automatic paper bin.
    printer_.setCopyCount(1);
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setDuplex(QPrinter::DuplexNone);
    printer_.setPaperSource(QPrinter::Auto);

    view_ = new PageView(pages_, this);
    view_->setObjectName(QStringLiteral("Pages"));
    // The step is relative to the page in view: 1 goes on a page, -1 goes back one.
    connect(view_, &PageView::pageStepWanted, this,
            [this](int step) { kit::runHandler([&] { setCurrentPage(currentPage() + step); }); });
    buildControls();
    // Counts as far as the first page if need be; a report without pages leaves the view with
    // nothing to show.
    if (pages_.hasPage(0))
        view_->showPage(0);
    retranslate();
    connect(&kit::InterfaceLanguage::instance(), &kit::InterfaceLanguage::changed, this,
            &PreviewWindow::retranslate);
    // With an interval of 0 the timer fires each time the event loop has dealt with its waiting
    // events, so counting fills idle time without a second thread.
    connect(&counting_, &QTimer::timeout, this, &PreviewWindow::countSomePages);
    if (!pages_.complete())
        counting_.start(0);

    // Most of the screen's height, in the proportion of the page, and at least as
    // wide as the toolbar.
    const QRect screen = screenArea();
    // A screen area 1080 high gives a window 972 high and 777 wide, wider if the toolbar needs it
    // but no wider than the screen. minimumSizeHint() depends on the button texts, so this has to
    // follow retranslate().
    const int height = std::max(480, screen.height() * 9 / 10);
    resize(std::min(screen.width(), std::max(height * 4 / 5, minimumSizeHint().width())), height);
    view_->fitToWidth();
    view_->setFocus();
}

// One tick of the counting timer. Time is checked between pages, so a slice can overrun its limit
// by the length of one page's count; the next tick carries on where this one stopped.
void PreviewWindow::countSomePages() {
    QElapsedTimer slice;
    slice.start();
    const bool counted = kit::runHandler([&] {
        while (!pages_.complete() && slice.elapsed() < kCountingSliceMs)
            pages_.countAhead(1);
    });
    // A failed slice ends the counting as well; otherwise the next tick could run into the same
    // error and report it over and over.
    if (!counted || pages_.complete())
        counting_.stop();
    showPageNumber();
}

PreviewWindow::~PreviewWindow() = default;

// The window is the button's parent and deletes it. The text is left to retranslate(), so that it
// can follow the language.
QPushButton* PreviewWindow::addButton(const char* objectName) {
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QToolButton* PreviewWindow::addToolButton(const char* objectName) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    // Tool buttons take the focus only by Tab unless told otherwise; this lets a click give it to
    // them too.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Sets up what is the same in all languages, such as icons, zoom signs, connections and shortcuts.
// The translated texts come from retranslate(), so a change of language needs no rebuilding of the
// controls.
void PreviewWindow::buildControls() {
    firstPage_ = addToolButton("FirstPage");
    previousPage_ = addToolButton("PreviousPage");
    nextPage_ = addToolButton("NextPage");
    lastPage_ = addToolButton("LastPage");
    // Pages are laid out as they come into view: what the engine reports meanwhile is
    // shown as any handler's error.
    connect(firstPage_, &QAbstractButton::clicked, this,
            [this] { kit::runHandler([this] { setCurrentPage(1); }); });
    connect(previousPage_, &QAbstractButton::clicked, this,
            [this] { kit::runHandler([this] { setCurrentPage(currentPage() - 1); }); });
    connect(nextPage_, &QAbstractButton::clicked, this,
            [this] { kit::runHandler([this] { setCurrentPage(currentPage() + 1); }); });
    connect(lastPage_, &QAbstractButton::clicked, this, [this] {
        kit::runHandler([this] {
            // Until the count is complete, pageCount() gives only the last page known so far, so
            // the rest is counted before the jump.
            if (!pages_.complete()) {
                kit::BusyCursor busy;
                pages_.countAll();
            }
            setCurrentPage(pageCount());
        });
    });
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
    connect(zoomOut_, &QAbstractButton::clicked, view_, &PageView::zoomOut);
    connect(zoomIn_, &QAbstractButton::clicked, view_, &PageView::zoomIn);
    connect(wholePage_, &QAbstractButton::clicked, view_, &PageView::fitInView);
    connect(pageWidth_, &QAbstractButton::clicked, view_, &PageView::fitToWidth);

    print_ = addButton("Print");
    savePdf_ = addButton("SavePdf");
    kit::connect(print_, &QAbstractButton::clicked, this, &PreviewWindow::printReport);
    kit::connect(savePdf_, &QAbstractButton::clicked, this, &PreviewWindow::saveAsPdf);
    close_ = addButton("Close");
    // Closing ends the dialog as rejected, which makes no difference to preview(): it ignores the
    // result of exec().
    connect(close_, &QAbstractButton::clicked, this, &QDialog::reject);
    // Enter triggers printing unless another push button has the focus.
    print_->setDefault(true);

    // Goes through click(), which does nothing on a disabled button, so the limits that
    // showPageNumber() sets hold for the keyboard as well.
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
    // The page controls take the spare width, which keeps the actions at the right edge when both
    // share a row.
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
        // Places w directly after the widget before it, so the list must be walked in order for
        // the chain to hold.
        setTabOrder(previous, w);
        previous = w;
    }
}

// Runs once from setUp() and again whenever the interface language changes. New texts change the
// widths of the buttons, so arrangeToolbar() has to come last.
void PreviewWindow::retranslate() {
    setWindowTitle(pages_.title().isEmpty()
                       ? text(kPreviewTitle)
                       : pages_.title() + QStringLiteral(" - ") + text(kPreviewTitle));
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

// Goes by the opener's screen, since this is already needed in the constructor, before the window
// has been placed. The available geometry leaves out areas such as a taskbar.
QRect PreviewWindow::screenArea() const {
    const QWidget* opener = parentWidget();
    return (opener ? opener->screen() : QGuiApplication::primaryScreen())->availableGeometry();
}

// The toolbar in one row when the screen has room for it with the window's frame,
// else in two.
void PreviewWindow::arrangeToolbar() {
    // Applies style and font first, as the widths measured below depend on them.
    ensurePolished();
    // Measures in one row whatever the present arrangement. Measured in two rows the toolbar would
    // seem narrower, and the comparison would not tell whether one row fits.
    toolbar_->setDirection(QBoxLayout::LeftToRight);
    toolbar_->invalidate();
    const int frame = frameGeometry().width() - geometry().width();
    const QMargins margins = layout()->contentsMargins();
    const int oneRow = toolbar_->minimumSize().width() + margins.left() + margins.right() + frame;
    // If one row needs 1300 pixels and the screen offers 1280, the two halves are stacked.
    if (oneRow > screenArea().width())
        toolbar_->setDirection(QBoxLayout::TopToBottom);
}

int PreviewWindow::pageCount() const {
    return pages_.knownPages();
}

// Turns the view's 0-based index into a page number and never gives less than 1, even for an empty
// report. Callers that must tell that case apart look at pageCount(), as showPageNumber() does.
int PreviewWindow::currentPage() const {
    return std::max(1, view_->currentPage() + 1);
}

void PreviewWindow::setCurrentPage(int page) {
    // Looking for a page past the end counts the report through, so pageCount() is final by then:
    // page 20 of a 12-page report becomes page 12.
    if (!pages_.hasPage(page - 1))
        page = pageCount();
    page = std::max(1, page);
    // An empty report arrives here as page 1 and fails this second hasPage(), so nothing is shown.
    // A page already in view is not shown again.
    if (pages_.hasPage(page - 1) && page != view_->currentPage() + 1)
        view_->showPage(page - 1);
    showPageNumber();
}

// While the count is open, Next and Last stay enabled even on the last known page, because more
// may follow: at "Page 3 of at least 3" both can be pressed. A completed report without pages
// shows 0 of 0 with all four page buttons disabled.
void PreviewWindow::showPageNumber() {
    const int count = pageCount();
    const int page = count > 0 ? currentPage() : 0;
    const bool known = pages_.complete();
    pageNumber_->setText(text(known ? kPageOf : kPageOfAtLeast).arg(page).arg(count));
    firstPage_->setEnabled(page > 1);
    previousPage_->setEnabled(page > 1);
    nextPage_->setEnabled(page < count || !known);
    lastPage_->setEnabled(page < count || !known);
}

// Keeps the counting timer stopped while `work` runs, so that no tick can count on the same pages
// in the middle of a print or save. Afterwards counting resumes if pages are still unknown, for
// example after an early cancel.
Outcome PreviewWindow::withProgress(const QString& title, const QString& label,
                                    const std::function<Outcome(const Progress&)>& work) {
    counting_.stop();
    kit::ProgressWindow progress(title, std::chrono::milliseconds(kProgressAfterMs));
    progress.setObjectName(QStringLiteral("Progress"));
    const Outcome outcome = work([&](int done, int known, bool complete) {
        // `done` pages are finished, so the label names the one after them: with 3 done it reads
        // page 4.
        progress.setText(label.arg(done + 1));
        // Passes 0 as the total until the count is complete. The known count still grows, and
        // progress measured against it could jump backwards.
        progress.setProgress(done, complete ? known : 0);
        return progress.proceed();
    });
    if (!pages_.complete())
        counting_.start(0);
    // The output may have counted further pages, so the label and buttons are brought up to date.
    showPageNumber();
    return outcome;
}

void PreviewWindow::printReport() {
    // The dialog offers the range of every page: count them first (quick, no texts).
    if (!pages_.complete()) {
        kit::BusyCursor busy;
        pages_.countAll();
        showPageNumber();
    }
    // The dialog works on printer_ itself, which is how the chosen page range and number of copies
    // reach printPages().
    QPrintDialog dialog(&printer_, this);
    // Keeps the range valid for an empty report, where the count is 0.
    dialog.setMinMax(1, std::max(1, pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Outcome outcome =
        withProgress(text(kPrint), text(kPrintingPage), [this](const Progress& progress) {
            return printPages(pages_, printer_, progress);
        });
    // A cancelled print ends without a message, as the user asked for it.
    if (outcome == Outcome::Failed)
        kit::Dialogs::error(text(kPrintNotStarted).arg(printer_.printerName()));
}

void PreviewWindow::saveAsPdf() {
    // The remembered folder may be unset or have been removed since, and the documents folder may
    // not exist either; the home folder is the last resort.
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path = kit::Dialogs::saveFile({.title = text(kSavePdf),
                                                 .filter = text(kPdfFiles),
                                                 .directory = folder,
                                                 .fileName = fileNameFor(pages_.title()),
                                                 .defaultSuffix = QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    // Remembered before the file is written, so the next dialog starts here even if this save
    // fails or is cancelled.
    lastPdfFolder() = QFileInfo(path).absolutePath();
    QString reason;
    const Outcome outcome =
        withProgress(text(kSavePdf), text(kSavingPage), [&](const Progress& progress) {
            return writePdf(pages_, path, &reason, progress);
        });
    if (outcome == Outcome::Failed)
        kit::Dialogs::error(text(kPdfNotSaved).arg(QDir::toNativeSeparators(path), reason));
}

// The window borrows `pages`, so the inner block destroys it, along with its counting timer,
// before finish() works on the same layout. With no parent given, the program's active window
// becomes the opener, which also decides the screen used. The busy cursor starts only once the
// preview is gone.
void preview(const Report& report, QWidget* parent) {
    PagedLayout pages(report);
    {
        PreviewWindow window(pages, parent ? parent : QApplication::activeWindow());
        window.exec();
    }
    kit::BusyCursor busy;
    pages.finish();
}

} // namespace report
