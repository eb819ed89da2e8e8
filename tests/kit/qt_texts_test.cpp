// Qt's own texts in the interface language: message-box buttons, the file dialog,
// the print preview, context menus, and the calendar's month names.
#include "kit/date_edit.h"
#include "kit/language.h"
#include "kit/qt_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class QtTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kit::installQtTexts(); }
    void TearDown() override { kit::setInterfaceLanguage(-1); }
};

// Every text a dialog shows on its buttons, labels, actions and tooltips.
QSet<QString> textsOf(QWidget& dialog) {
    QSet<QString> texts;
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (auto* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (auto* action : dialog.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    texts.remove(QString());
    return texts;
}

TEST_F(QtTexts, MessageBoxButtonsFollowTheInterfaceLanguage) {
    struct Case {
        int language;
        const char* yes;
        const char* no;
        const char* cancel;
    };
    const Case cases[] = {
        {-1, "&Ja", "&Nej", "Annuller"},  {0, "&Yes", "&No", "Cancel"},
        {1, "&Ja", "&Nei", "Avbryt"},     {2, "&Ja", "&Nej", "Avbryt"},
        {3, "&Ja", "&Nein", "Abbrechen"}, {0, "&Yes", "&No", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        kit::setInterfaceLanguage(c.language);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    }
}

// In no language but English do the file dialog and the print preview show a text
// that the English dialogs show; an open dialog follows a change of language.
TEST_F(QtTexts, FileDialogAndPrintPreviewShowNoEnglishInTheOtherLanguages) {
    // Texts that read the same in the language as in English.
    const QSet<QString> same{"OK", "%1%", "Type", "Alias", "...", "Fil", "Filer"};
    auto english = [](auto make) {
        kit::setInterfaceLanguage(0);
        auto dialog = make();
        return textsOf(*dialog);
    };
    auto fileDialog = [] {
        auto dialog =
            std::make_unique<QFileDialog>(nullptr, QString(), QDir::tempPath(), "Billede (*.jpg)");
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        return dialog;
    };
    auto preview = [] { return std::make_unique<QPrintPreviewDialog>(); };
    const QSet<QString> englishFile = english(fileDialog);
    const QSet<QString> englishPreview = english(preview);
    ASSERT_TRUE(englishFile.contains("Look in:"));
    ASSERT_TRUE(englishPreview.contains("Next page"));
    for (int language : {-1, 1, 2, 3}) {
        SCOPED_TRACE(language);
        kit::setInterfaceLanguage(language);
        for (const QString& text : (textsOf(*fileDialog()) & englishFile) - same)
            ADD_FAILURE() << "file dialog: " << text.toStdString();
        for (const QString& text : (textsOf(*preview()) & englishPreview) - same)
            ADD_FAILURE() << "print preview: " << text.toStdString();
    }

    // A dialog that is open when the language changes.
    auto open = fileDialog();
    kit::setInterfaceLanguage(2);
    QApplication::processEvents();
    EXPECT_TRUE(textsOf(*open).contains(QString::fromUtf8("Sök i:")));
    kit::setInterfaceLanguage(1);
    QApplication::processEvents();
    EXPECT_TRUE(textsOf(*open).contains("Se i:"));
}

TEST_F(QtTexts, EditContextMenusFollowTheInterfaceLanguage) {
    const std::pair<int, const char*> cases[] = {
        {-1, "&Sæt ind"}, {0, "&Paste"}, {1, "&Lim inn"}, {2, "Klistra &in"}, {3, "Einf&ügen"}};
    for (const auto& [language, paste] : cases) {
        SCOPED_TRACE(language);
        kit::setInterfaceLanguage(language);
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), QString::fromUtf8(paste));
        EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Paste"),
                  QString::fromUtf8(paste));
    }
}

// The calendar names its months in the interface language; the week starts as the
// user's locale has it (Monday in Denmark, also for English).
TEST_F(QtTexts, TheCalendarNamesMonthsInTheInterfaceLanguage) {
    const std::pair<int, const char*> cases[] = {
        {-1, "marts"}, {0, "March"}, {1, "mars"}, {2, "mars"}, {3, "März"}};
    kit::DateEdit edit;
    edit.setDate(QDate(2024, 3, 14));
    edit.show();
    for (const auto& [language, march] : cases) {
        SCOPED_TRACE(language);
        kit::setInterfaceLanguage(language);
        edit.showCalendar();
        auto* calendar = edit.findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        auto* month = calendar->findChild<QToolButton*>("qt_calendar_monthbutton");
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->text().toLower(), QString::fromUtf8(march).toLower());
        EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
        calendar->hide();
    }
}

} // namespace
