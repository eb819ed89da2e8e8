// The column-matching window: its controls stay whole and apart at the design size,
// larger and smaller (the grabs are left for a person to look at), and a user gets
// through it by keyboard alone.
#include "exchange/column_grid.h"
#include "exchange/kolonne_form.h"
#include "exchange_fixture.h"
#include "kit/buttons.h"
#include "kit/label.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

std::vector<std::pair<int, QStringList>> preview() {
    return {{2, {"Solsikke", "1,5", "gul", "Helianthus annuus"}},
            {3, {"Tusindfryd", "12", "hvid", "Bellis perennis"}},
            {4, {"Kornblomst", "3", "blå", "Centaurea cyanus"}}};
}

} // namespace

TEST_F(ExchangeTest, ColumnWindowStaysWholeAtEverySize) {
    TKolonneForm form(source.get());
    form.setFile(
        {"Navn", "Antal", "Farve", "Latinsk navn"}, preview(), {"", "Antal", "", ""},
        QString::fromUtf8("Zeichenkodierung: Windows-1252 (nicht in der Datei angegeben)."));
    form.show();
    const QSize design = form.size();
    for (const QSize& size : {design, QSize(1000, 600), QSize(520, 320), design}) {
        form.resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QRect inside = form.rect();
        for (QWidget* w :
             {static_cast<QWidget*>(form.Label1), static_cast<QWidget*>(form.StringGrid1),
              static_cast<QWidget*>(form.Label2), static_cast<QWidget*>(form.Button1),
              static_cast<QWidget*>(form.Button2)})
            EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_LT(form.StringGrid1->geometry().bottom(), form.Button1->geometry().top());
        EXPECT_LT(form.StringGrid1->geometry().bottom(), form.Label2->geometry().top());
        EXPECT_LT(form.Label2->geometry().right(), form.Button1->geometry().left());
        // The encoding's line is whole, in two lines where the window is narrow.
        const QRect needed = form.Label2->fontMetrics().boundingRect(
            QRect(0, 0, form.Label2->width(), 1000), Qt::TextWordWrap, form.Label2->text());
        EXPECT_LE(needed.height(), form.Label2->height());
        EXPECT_LT(form.Label1->geometry().bottom(), form.StringGrid1->geometry().top());
        EXPECT_FALSE(form.Button1->geometry().intersects(form.Button2->geometry()));
        form.grab().save(QStringLiteral(EXCHANGE_SNAPSHOT_DIR "/kolonner-%1x%2.png")
                             .arg(size.width())
                             .arg(size.height()));
    }
}

TEST_F(ExchangeTest, ColumnWindowWorksByKeyboard) {
    TKolonneForm form(source.get());
    form.setFile({"Navn", "Antal", "Farve", "Latinsk navn"}, preview(), {"", "Antal", "", ""});
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The keyboard starts in the first column's list; Tab walks the other lists in
    // order, the preview, then the buttons.
    ASSERT_EQ(QApplication::focusWidget(), form.StringGrid1->chooser(0));
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"Felt2", "Felt3", "Felt4", "StringGrid1", "Button1", "Button2",
                                  "Felt1"}));
    // The first column's list takes the plant name from the keyboard; Enter in the
    // window is "Fortsæt".
    QComboBox* first = form.StringGrid1->chooser(0);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_EQ(first->currentData().toString(), "Plantenavn");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.mapping(), (QStringList{"Plantenavn", "Antal", "", ""}));
}

TEST_F(ExchangeTest, EscapeLeavesTheColumnWindowAsAnnullerDoes) {
    TKolonneForm form(source.get());
    form.setFile({"Navn", "Antal"}, preview(), {"", "Antal"});
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // From the field lists, the preview and the buttons alike.
    for (QWidget* from :
         {static_cast<QWidget*>(form.StringGrid1->chooser(0)),
          static_cast<QWidget*>(form.StringGrid1), static_cast<QWidget*>(form.Button1)}) {
        SCOPED_TRACE(from->objectName().toStdString());
        form.show();
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
}
