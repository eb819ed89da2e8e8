// The print preview as a user works it: pages, zoom, printing through the print
// dialog, saving as PDF, and its texts in the interface language.
#include "kit/language.h"
#include "kit/progress_window.h"
#include "kit/testing/scripted_dialogs.h"
#include "report/layout.h"
#include "report/page_view.h"
#include "report/preview_window.h"
#include "report_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Drives report::PreviewWindow with simulated clicks, keys and wheel turns and checks its page
// label, buttons, messages and files. The short tests use the fixture's window over two fixed
// pages; the long lists fill a table through listRoses and open a second preview over
// report::PagedLayout, which lays out and counts pages as it goes. ScriptedDialogs stands in for
// file and message dialogs, while the print dialog is a real one answered by a timer. Calls that
// block, such as printing and saving, need their timer set up beforehand.
class PreviewTest : public ReportTest {
protected:
    // The interface language holds for the whole process, so a test that changes it would
    // otherwise alter the Danish texts the next one expects.
    void TearDown() override { kit::setInterfaceLanguage(-1); }

    // Looks the button up by object name among all descendants of the fixture's window; an unknown
    // name gives null. Tests with a preview of their own must search that one instead.
    QAbstractButton* button(const char* name) {
        return window.findChild<QAbstractButton*>(QLatin1String(name));
    }
    QString pageNumber() { return window.findChild<QLabel*>(QStringLiteral("PageNumber"))->text(); }

    // `count` plants from "Rose 1" on, listed a name a line (under a title when given),
    // in `plants` and `list`.
    void listRoses(int count, const QString& title = {}) {
        // Numbers start at 1, so the last row is "Rose 500" for a count of 500, which a test below
        // looks for on the last page.
        std::vector<std::vector<QVariant>> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({i, QStringLiteral("Rose %1").arg(i)});
        plants =
            openTable(QStringLiteral("Planter.db"),
                      {{"Regnr", db::FieldType::Integer}, {"Plantenavn", db::FieldType::String}},
                      {"Regnr"}, rows);
        plants->open();
        list.title = title;
        auto& detail = list.addBand(report::BandKind::Detail, QStringLiteral("Detail"), 6.6);
        // The band gets a plain pointer; plants keeps the ownership and must stay alive as long as
        // list is laid out.
        detail.dataSet = plants.get();
        list.addField(detail, QStringLiteral("Name"), 2.6, 1.3, 36.0, 4.0,
                      QStringLiteral("Plantenavn"));
    }

    // Declared before window, so the scripted dialogs are in place when the window is built and go
    // away only after it.
    kit::testing::ScriptedDialogsScope dialogs;
    report::PreviewWindow window{twoPageDocument()};
    std::unique_ptr<db::Table> plants;
    report::Report list;
};

TEST_F(PreviewTest, ButtonsAndKeysStepThroughThePages) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.pageCount(), 2);
    EXPECT_EQ(pageNumber(), QStringLiteral("Side 1 af 2"));
    EXPECT_FALSE(button("PreviousPage")->isEnabled());

    QTest::mouseClick(button("NextPage"), Qt::LeftButton);
    EXPECT_EQ(window.currentPage(), 2);
    EXPECT_EQ(pageNumber(), QStringLiteral("Side 2 af 2"));
    EXPECT_FALSE(button("LastPage")->isEnabled());

    QTest::keyClick(&window, Qt::Key_PageUp);
    EXPECT_EQ(window.currentPage(), 1);
    QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window.currentPage(), 2);

    // Only the direction of the change is checked, so the test does not depend on the zoom the
    // window starts with.
    const qreal before = window.view()->zoomFactor();
    QTest::mouseClick(button("ZoomIn"), Qt::LeftButton);
    EXPECT_GT(window.view()->zoomFactor(), before);
    QTest::mouseClick(button("WholePage"), Qt::LeftButton);
    EXPECT_EQ(window.view()->zoomMode(), report::PageView::ZoomMode::FitInView);
}

TEST_F(PreviewTest, TextsFollowTheInterfaceLanguage) {
    // The window was built before the language changes, so its texts must be renewed in place. The
    // document's title in the window title stays as it is; only the part after it is translated.
    kit::setInterfaceLanguage(3);
    EXPECT_EQ(button("Print")->text(), QStringLiteral("Drucken"));
    EXPECT_EQ(button("SavePdf")->text(), QStringLiteral("Als PDF speichern"));
    EXPECT_EQ(pageNumber(), QStringLiteral("Seite 1 von 2"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Havens planter - Druckvorschau"));
    kit::setInterfaceLanguage(-1);
    EXPECT_EQ(button("Print")->text(), QStringLiteral("Udskriv"));
}

// Every button of the toolbar shows its whole text inside the window, and the
// window fits the screen, in every language and also with a large desktop font,
// for which the toolbar takes two rows.
TEST_F(PreviewTest, TheToolbarShowsEveryButtonWholeOnTheScreen) {
    // The application font is shared by the whole process, so it is kept here and put back at the
    // end.
    const QFont desktop = QApplication::font();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    for (const int points : {desktop.pointSize(), 16}) {
        QFont font = desktop;
        font.setPointSize(points);
        QApplication::setFont(font);
        // Five languages at two font sizes make ten windows. Each is built after font and language
        // are set, so its first layout already uses both.
        for (int language = -1; language <= 3; ++language) {
            SCOPED_TRACE(testing::Message() << points << " pt, language " << language);
            kit::setInterfaceLanguage(language);
            report::PreviewWindow preview(twoPageDocument());
            preview.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
            EXPECT_LE(preview.frameGeometry().width(), screen.width());
            for (const QAbstractButton* b : preview.findChildren<QAbstractButton*>()) {
                // Buttons without a text have nothing to measure, and those hidden within the
                // window take no part in the layout.
                if (b->text().isEmpty() || !b->isVisibleTo(&preview))
                    continue;
                SCOPED_TRACE(b->text().toStdString());
                // The text needs its own width plus 6 pixels: a text 50 pixels wide asks for a
                // button of at least 56.
                EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->text()) + 6);
                // A button's position is relative to its parent, so it is mapped to the window
                // before the two rectangles are compared.
                const QRect place(b->mapTo(&preview, QPoint(0, 0)), b->size());
                EXPECT_TRUE(preview.rect().contains(place));
            }
        }
    }
    QApplication::setFont(desktop);
}

TEST_F(PreviewTest, SaveAsPdfWritesTheChosenFile) {
    const QString path = folder + QStringLiteral("/liste.pdf");
    // One answer is prepared for one dialog. The second click below finds none left, which counts
    // as cancelling.
    dialogs->chooseFileNext(path);
    QTest::mouseClick(button("SavePdf"), Qt::LeftButton);

    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    const kit::FileRequest& request = dialogs->fileRequests[0];
    EXPECT_TRUE(request.save);
    // The suggested name is the document's title with the suffix added.
    EXPECT_EQ(request.fileName, QStringLiteral("Havens planter.pdf"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("pdf"));
    EXPECT_TRUE(dialogs->messages.empty());
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Havens planter")));

    // Cancelled: nothing is written and nothing said.
    QTest::mouseClick(button("SavePdf"), Qt::LeftButton);
    // The count of two shows that the dialog did come up again, so the silence is due to the
    // cancelling.
    EXPECT_EQ(dialogs->fileRequests.size(), 2u);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(PreviewTest, ASaveThatFailsSaysSoInTheUsersLanguage) {
    kit::setInterfaceLanguage(0);
    dialogs->chooseFileNext(folder + QStringLiteral("/no such folder/liste.pdf"));
    window.saveAsPdf();
    const QStringList errors = dialogs->texts(kit::MessageIcon::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("The PDF file "))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("liste.pdf")));
}

TEST_F(PreviewTest, PrintGoesThroughThePrintDialogOntoTheChosenPrinter) {
    const QString path = folder + QStringLiteral("/printed.pdf");
    // The window's printer is pointed at a PDF file beforehand, so accepting the dialog unchanged
    // gives pages that can be read back.
    window.printer().setOutputFormat(QPrinter::PdfFormat);
    window.printer().setOutputFileName(path);
    EXPECT_EQ(window.printer().copyCount(), 1);
    EXPECT_EQ(window.printer().duplex(), QPrinter::DuplexNone);
    EXPECT_EQ(window.printer().pageLayout().pageSize().id(), QPageSize::A4);

    bool dialogShown = false;
    // printReport blocks while the dialog is open, so the answer is queued first; the dialog's own
    // event loop then runs the timer and accepts it. If another modal window or none is up,
    // dialogShown stays false.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->accept();
        }
    });
    window.printReport();
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(pdfPages(path).size(), 2);
}

// A long list: the first page shows at once while the rest are counted; the count
// follows, and the pages can be stepped through meanwhile.
TEST_F(PreviewTest, ALongListShowsItsFirstPageAtOnceAndItsCountWhenCounted) {
    listRoses(3000, QStringLiteral("Havens planter"));
    // A line is 6.6 mm high and 297 - 20 = 277 mm are free, so 41 whole lines fit (277 / 6.6 is
    // 41.97). The 3000 plants then need 3040 / 41 = 74 pages, rounded up, the last with 7 lines.
    // The title adds no band and takes no height.
    const int linesPerPage = int((297.0 - 20.0) / 6.6);
    const int total = (3000 + linesPerPage - 1) / linesPerPage;

    report::PagedLayout pages(list);
    report::PreviewWindow preview(pages);
    const auto number = [&] { return preview.findChild<QLabel*>("PageNumber")->text(); };
    EXPECT_FALSE(preview.pageCountKnown());
    // No event has been handled since the window was built, so the count is still open and the
    // label gives only a lower bound.
    EXPECT_EQ(number(), QStringLiteral("Side 1 af mindst 2"));
    EXPECT_TRUE(plants->controlsDisabled());
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));

    // The wheel past the page's foot goes on to the next page.
    auto* view = preview.view()->viewport();
    // Each event is one wheel notch downwards (-120). How many it takes depends on the view's
    // height, so the loop ends at page 2, and after 40 turns at the latest if the page never
    // changes.
    for (int turn = 0; turn < 40 && preview.currentPage() == 1; ++turn) {
        QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    EXPECT_EQ(preview.currentPage(), 2);

    // The macro keeps the event loop running while it waits, which lets the counting go on. The
    // page being looked at must still be 2 afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(preview.pageCountKnown(), 20000);
    EXPECT_EQ(preview.pageCount(), total);
    EXPECT_EQ(number(), QStringLiteral("Side 2 af %1").arg(total));
    QTest::keyClick(&preview, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview.currentPage(), total);
    EXPECT_FALSE(preview.findChild<QAbstractButton*>("NextPage")->isEnabled());
    QTest::keyClick(&preview, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

// Before the count is known, the last page is found at once on asking for it.
TEST_F(PreviewTest, TheLastPageCanBeAskedForBeforeThePagesAreCounted) {
    listRoses(500);

    report::PagedLayout pages(list);
    report::PreviewWindow preview(pages);
    ASSERT_FALSE(preview.pageCountKnown());
    QTest::mouseClick(preview.findChild<QAbstractButton*>("LastPage"), Qt::LeftButton);
    // There is no waiting between click and check: the count must be complete when the click
    // returns.
    EXPECT_TRUE(preview.pageCountKnown());
    EXPECT_EQ(preview.currentPage(), preview.pageCount());
    // currentPage counts from 1 and page() from 0, hence the - 1.
    EXPECT_EQ(texts(pages.page(preview.currentPage() - 1), "Name").back(),
              QStringLiteral("Rose 500"));
}

// A long save shows its progress with a cancel button; cancelled, it leaves the
// file that was there as it was, and the preview goes on.
TEST_F(PreviewTest, ALongSaveShowsItsProgressAndCanBeCancelled) {
    // At 41 lines a page this gives 3659 pages, enough for the save to be still running when the
    // timer looks for the progress window.
    listRoses(150000, QStringLiteral("Havens planter"));
    report::PagedLayout pages(list);
    report::PreviewWindow preview(pages);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));

    const QString path = folder + QStringLiteral("/liste.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last year");
    }
    dialogs->chooseFileNext(path);
    QString title, label, cancel;
    // 0 means not seen yet and -1 a window without a bar; both fail the check after the save. Once
    // a positive value is stored, later ticks do nothing.
    int shownAt = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        kit::ProgressWindow* progress = nullptr;
        // The progress window is sought among the top-level windows by its object name, since the
        // test gets no pointer to it from the preview.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("Progress"))
                progress = qobject_cast<kit::ProgressWindow*>(window);
        if (!progress || !progress->isVisible() || shownAt > 0)
            return;
        auto* bar = progress->findChild<QProgressBar*>();
        shownAt = bar ? bar->value() : -1;
        title = progress->windowTitle();
        label = progress->text();
        auto* button = progress->findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        cancel = button->text();
        // This click happens while saveAsPdf is still on the stack, so it works only because the
        // save lets events through as it goes.
        QTest::mouseClick(button, Qt::LeftButton);
    });
    // Started before the save, because saveAsPdf returns only when it is done or cancelled.
    watch.start(20);
    preview.saveAsPdf();
    watch.stop();

    EXPECT_GT(shownAt, 0) << "no progress was shown";
    EXPECT_EQ(title, QStringLiteral("Gem som PDF"));
    EXPECT_TRUE(label.startsWith(QStringLiteral("Gemmer side "))) << label.toStdString();
    EXPECT_EQ(cancel, QStringLiteral("Annuller"));
    EXPECT_TRUE(dialogs->messages.empty());
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("last year"));
    // No half-written file with a similar name may be left beside the old one.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).filter(QStringLiteral("liste")),
              QStringList({QStringLiteral("liste.pdf")}));
    EXPECT_TRUE(preview.isVisible());
}

// A page that cannot be laid out when it comes into view (its table was closed
// meanwhile) is reported in a message, and the preview stays open.
TEST_F(PreviewTest, APageThatCannotBeLaidOutIsReportedAndThePreviewGoesOn) {
    listRoses(500);
    report::PagedLayout pages(list);
    report::PreviewWindow preview(pages);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));

    // Page 1 is already laid out, but page 2 still needs rows from the table, so stepping to it
    // must fail. The preview then stays on page 1.
    plants->close();
    QTest::mouseClick(preview.findChild<QAbstractButton*>("NextPage"), Qt::LeftButton);
    EXPECT_GE(dialogs->texts(kit::MessageIcon::Error).size(), 1);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.currentPage(), 1);
}

} // namespace
