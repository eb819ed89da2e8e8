// The main window by keyboard: a mnemonic on every menu and entry in every
// language, the keys that open the menu bar, F1 for the help page, Ctrl+Q, and
// Tab through the navigation buttons and the choice panel.
#include "kit/buttons.h"
#include "kit/db_edit.h"
#include "kit/db_lookup_combo_box.h"
#include "kit/menu.h"
#include "localize/language_source.h"
#include "plants/reg_form.h"
#include "shell_fixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Receives the pages the program asks the desktop to open.
class OpenedPages : public QObject {
    Q_OBJECT
public:
    OpenedPages() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedPages() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// What is wrong with the mnemonics of a menu and its submenus: an entry without
// one, or two entries of one menu with the same letter (an entry whose caption
// stands twice, as a language's built and fixed entries, may share its letter).
QStringList mnemonicFaults(const QString& where, const QList<kit::MenuItem*>& items) {
    QStringList faults;
    QHash<QChar, QString> taken;
    for (const kit::MenuItem* item : items) {
        if (item->isSeparator())
            continue;
        const QString shown = item->plainCaption();
        const QChar letter = kit::mnemonicOf(item->caption());
        if (letter.isNull())
            faults << where + QStringLiteral(": \"") + shown + QStringLiteral("\" has none");
        else if (taken.contains(letter) && taken.value(letter) != shown)
            faults << where + QStringLiteral(": \"") + shown + QStringLiteral("\" and \"") +
                          taken.value(letter) + QStringLiteral("\" share ") + letter;
        else
            taken.insert(letter, shown);
        QList<kit::MenuItem*> children;
        for (int i = 0; i < item->itemCount(); ++i)
            children << item->item(i);
        faults << mnemonicFaults(where + QStringLiteral(" > ") + shown, children);
    }
    return faults;
}

class KeyboardTest : public ShellTest {
protected:
    // The language files the program ships, where the main window reads them.
    void useShippedLanguageFiles() {
        for (const char* name : {"English.lng", "Norsk.lng", "Svensk.lng", "Deutsch.lng"}) {
            QFile shipped(QDir(testing_support::sourceDir())
                              .filePath(QStringLiteral("resources/lang/") + name));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name;
            writeLanguageFile(name, shipped.readAll());
        }
    }

    void showActive() {
        show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QStringList menuFaults() const {
        QList<kit::MenuItem*> bar;
        for (int i = 0; i < form->MainMenu1->itemCount(); ++i)
            bar << form->MainMenu1->item(i);
        return mnemonicFaults(QStringLiteral("menu bar"), bar);
    }

    QMenuBar* bar() const { return form->menuBar(); }
};

} // namespace

// In each language, reached by its built entry (the "Hjælp" caption from the
// main window's own table) and by its fixed entry (the caption from the file).
TEST_F(KeyboardTest, EveryMenuHasAMnemonicOnEveryEntryOnceInEveryLanguage) {
    useShippedLanguageFiles();
    show();
    EXPECT_EQ(menuFaults().join(u'\n').toStdString(), "") << "design texts";
    for (int language = -1; language <= 3; ++language) {
        SCOPED_TRACE(language);
        form->Sprog1->item(language + 1)->trigger(); // built entry
        ASSERT_EQ(form->QLanguageSource1->ActiveLanguage(), language);
        EXPECT_EQ(menuFaults().join(u'\n').toStdString(), "") << "built entry";
        form->Sprog1->item(language + 6)->trigger(); // fixed entry
        EXPECT_EQ(menuFaults().join(u'\n').toStdString(), "") << "fixed entry";
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(KeyboardTest, AltWithTheLetterOrF10OpensTheMenuBar) {
    useShippedLanguageFiles();
    showActive();
    const struct {
        const char* what;
        int language;
        std::function<void(QWidget*)> keys;
        kit::MenuItem* THovedForm::*opened;
    } cases[] = {
        {"F10 in Danish", -1, [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); },
         &THovedForm::Funktioner},
        {"Alt+F in Danish", -1, [](QWidget* w) { QTest::keyClick(w, Qt::Key_F, Qt::AltModifier); },
         &THovedForm::Funktioner},
        {"Alt+E in Danish", -1, [](QWidget* w) { QTest::keyClick(w, Qt::Key_E, Qt::AltModifier); },
         &THovedForm::Emnerihjlp1},
        {"Alt+F in German", 3, [](QWidget* w) { QTest::keyClick(w, Qt::Key_F, Qt::AltModifier); },
         &THovedForm::Funktioner},
        {"Alt+H in German", 3, [](QWidget* w) { QTest::keyClick(w, Qt::Key_H, Qt::AltModifier); },
         &THovedForm::Emnerihjlp1},
        {"F10 in English", 0, [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); },
         &THovedForm::Funktioner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->Sprog1->item(c.language + 1)->trigger();
        c.keys(form->focusWidget() ? form->focusWidget() : form.get());
        QMenu* menu = (form.get()->*c.opened)->menu();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(bar()->activeAction(), form.get()->*c.opened);
        // Escape closes the menu, then leaves the bar.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
}

// Alt pressed and let go on its own marks the bar's first menu; Down opens it.
TEST_F(KeyboardTest, AltAloneMarksTheMenuBar) {
    showActive();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused, Qt::Key_Alt);
    EXPECT_EQ(bar()->activeAction(), form->Funktioner);
    QTest::keyClick(bar(), Qt::Key_Down);
    EXPECT_TRUE(form->Funktioner->menu()->isVisible());
    QTest::keyClick(form->Funktioner->menu(), Qt::Key_Escape);
}

// Within an open menu an entry's letter alone chooses it; a letter that a
// language's two entries share goes to the first, and Enter chooses it.
TEST_F(KeyboardTest, TheLetterOfAnEntryChoosesItInTheOpenMenu) {
    useShippedLanguageFiles();
    showActive();
    form->Sprog1->item(3 + 1)->trigger(); // Deutsch
    QTest::keyClick(form.get(), Qt::Key_F, Qt::AltModifier);
    QMenu* functions = form->Funktioner->menu();
    ASSERT_TRUE(functions->isVisible());
    QTest::keyClick(functions, Qt::Key_S); // "Daten&speicherort"
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->texts().front().contains(QDir::toNativeSeparators(folder)));
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    QMenu* languages = form->Sprog1->menu();
    ASSERT_TRUE(languages->isVisible());
    QTest::keyClick(languages, Qt::Key_E);
    EXPECT_EQ(languages->activeAction(), form->Sprog1->item(1)); // the built "English"
    QTest::keyClick(languages, Qt::Key_Return);
    EXPECT_EQ(form->QLanguageSource1->ActiveLanguage(), 0);
    EXPECT_EQ(form->Help->plainCaption(), "Help");
    EXPECT_EQ(storedSettings().language, 0);
}

// F1 opens the page the "Hjælp" entry points to at that moment: a fixed language
// entry leaves it on the page of the language chosen before.
TEST_F(KeyboardTest, F1OpensThePageTheHelpEntryPointsTo) {
    OpenedPages opened;
    showActive();
    const QString program = QCoreApplication::applicationDirPath();
    const struct {
        int entry;
        const char* page;
    } cases[] = {
        {3, "/Help/Svensk/index.html"},     // built Svensk
        {5 + 3, "/Help/Svensk/index.html"}, // fixed Norsk: the page stays
        {4, "/Help/Tysk/index.html"},       // built Deutsch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        opened.urls.clear();
        form->Sprog1->item(c.entry)->trigger();
        QTest::keyClick(form.get(), Qt::Key_F1);
        EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(program + c.page)});
    }
}

// Also from a window shown over the main window.
TEST_F(KeyboardTest, F1OpensTheHelpPageFromTheRegistrationWindow) {
    OpenedPages opened;
    showActive();
    form->Sprog1->item(1)->trigger(); // built English
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        auto* reg = qobject_cast<TRegForm*>(QApplication::activeModalWidget());
        ASSERT_NE(reg, nullptr);
        seen = true;
        QTest::keyClick(reg->DBEdit1, Qt::Key_F1);
        QTest::mouseClick(reg->SpeedButton2, Qt::LeftButton); // "Luk"
    });
    form->SpeedButton1->click();
    form->SpeedButton3->click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                                           "/Help/Engelsk/index.html")});
}

TEST_F(KeyboardTest, CtrlQEndsTheProgramThroughTheCloseStep) {
    showActive();
    form->resize(900, 700);
    QApplication::processEvents();
    const QSize outer(form->outerWidth(), form->outerHeight());
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    const Settings stored = storedSettings();
    EXPECT_EQ(stored.height, outer.height());
    EXPECT_EQ(stored.width, outer.width());
}

// Tab reaches the four navigation buttons, Space presses one; the choice panel
// takes the keyboard to its plant list and "Ny plante", and gives it back to
// "Registrering af planter" when it closes.
TEST_F(KeyboardTest, TabAndSpaceWorkTheNavigationAndTheChoicePanel) {
    showActive();
    QList<QWidget*> reached;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                        Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    const QList<QWidget*> buttons{form->SpeedButton2, form->SpeedButton1, form->SpeedButton5,
                                  form->SpeedButton4};
    for (QWidget* button : buttons)
        EXPECT_TRUE(reached.contains(button)) << button->objectName().toStdString();

    form->SpeedButton1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->SpeedButton1, Qt::Key_Space);
    ASSERT_TRUE(form->DBLookupComboBox1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->DBLookupComboBox1);
    QTest::keyClick(form->DBLookupComboBox1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->SpeedButton3);

    bool registration = false;
    QTimer::singleShot(0, [&registration] {
        auto* window = qobject_cast<TRegForm*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        registration = true;
        window->close(); // an empty new plant is dropped
    });
    QTest::keyClick(form->SpeedButton3, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(registration);
    EXPECT_FALSE(form->DBLookupComboBox1->isVisible());
    EXPECT_EQ(form->focusWidget(), form->SpeedButton1);
}

#include "keyboard_test.moc"
