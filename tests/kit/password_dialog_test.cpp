// The window that asks for a server role's password: what it says in each language,
// the masked input, the names a screen reader hears, and the prompt the program
// installs, which keeps a password for the session and asks again once refused.
#include "db/server_password.h"
#include "kit/language.h"
#include "kit/password_dialog.h"
#include "kit/qt_texts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const db::ServerAddress kServer = db::ServerAddress::fromParts(
    QStringLiteral("have.example.org"), 5433, QStringLiteral("klubhave"), QStringLiteral("anna"));

class PasswordDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kit::installQtTexts(); }
    void TearDown() override {
        kit::setInterfaceLanguage(-1);
        db::forgetPassword(kServer);
        db::setPasswordPrompt({});
    }
};

// Answers the next password window (typing `password` and pressing OK, or Cancel when
// it is empty) and hands back what it said.
void answerNextWindow(const QString& password, QString* said) {
    QTimer::singleShot(0, [password, said] {
        auto* window = qobject_cast<kit::PasswordDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        *said = window->messageLabel->text();
        if (password.isEmpty()) {
            QTest::keyClick(window->passwordEdit, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(window->passwordEdit, password);
        QTest::keyClick(window->passwordEdit, Qt::Key_Return);
    });
}

} // namespace

TEST_F(PasswordDialogTest, SaysWhichServerAndRoleInEveryLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* caption;
        const char* again; // the word that says it asks again
        const char* cancel;
    };
    const Case cases[] = {
        {-1, "Adgangskode", "&Adgangskode:", "igen", "Annuller"},
        {0, "Password", "&Password:", "again", "Cancel"},
        {1, "Passord", "&Passord:", "igjen", "Avbryt"},
        {2, "Lösenord", "&Lösenord:", "igen", "Avbryt"},
        {3, "Passwort", "&Passwort:", "erneut", "Abbrechen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        kit::setInterfaceLanguage(c.language);
        for (const bool again : {false, true}) {
            kit::PasswordDialog window(kServer, again);
            EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(window.passwordLabel->text(), QString::fromUtf8(c.caption));
            const QString message = window.messageLabel->text();
            for (const char* part : {"anna", "klubhave", "have.example.org:5433"})
                EXPECT_TRUE(message.contains(QLatin1String(part))) << message.toStdString();
            EXPECT_EQ(message.contains(QString::fromUtf8(c.again)), again) << message.toStdString();
            EXPECT_EQ(window.buttons->button(QDialogButtonBox::Cancel)->text(),
                      QString::fromUtf8(c.cancel));
            EXPECT_EQ(window.passwordEdit->echoMode(), QLineEdit::Password);
            EXPECT_EQ(window.passwordLabel->buddy(), window.passwordEdit);
            EXPECT_EQ(window.passwordEdit->accessibleName(),
                      QString::fromUtf8(c.caption).remove(u'&').remove(u':'));
            EXPECT_EQ(window.accessibleDescription(), message);
            EXPECT_FALSE(window.noteLabel->text().isEmpty());
        }
    }
}

// The program's prompt: the password typed is kept for the session (the next table
// asks nobody), a refused one is asked for again, saying so, and Escape cancels.
TEST_F(PasswordDialogTest, TheProgramsPromptKeepsThePasswordForTheSession) {
    kit::installPasswordPrompt();
    QString said;
    answerNextWindow(QStringLiteral("rose-7"), &said);
    EXPECT_EQ(db::passwordFor(kServer), QStringLiteral("rose-7"));
    EXPECT_FALSE(said.contains(QStringLiteral("igen")));
    EXPECT_EQ(db::passwordFor(kServer), QStringLiteral("rose-7")) << "kept: no window this time";

    answerNextWindow(QStringLiteral("rose-8"), &said);
    EXPECT_EQ(db::passwordFor(kServer, true), QStringLiteral("rose-8"));
    EXPECT_TRUE(said.contains(QStringLiteral("afvist"))) << said.toStdString();

    answerNextWindow(QString(), &said);
    EXPECT_EQ(db::passwordFor(kServer, true), std::nullopt);
}

// In every language the window fits its texts: no label is cut and every control lies
// inside the window. Its picture is left in the build folder for a person to look at.
TEST_F(PasswordDialogTest, FitsItsTextsInEveryLanguage) {
    for (int language = -1; language <= 3; ++language) {
        SCOPED_TRACE(language);
        kit::setInterfaceLanguage(language);
        kit::PasswordDialog window(kServer, true);
        window.show();
        QApplication::processEvents();
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            EXPECT_LE(needed, label->height()) << label->objectName().toStdString();
            EXPECT_GE(label->width(), label->wordWrap() ? 0 : label->sizeHint().width())
                << label->objectName().toStdString();
        }
        for (const QWidget* child : window.findChildren<QWidget*>()) {
            if (child->isVisible() && child->parentWidget() == &window) {
                EXPECT_TRUE(window.rect().contains(child->geometry()))
                    << child->objectName().toStdString();
            }
        }
        window.grab().save(QStringLiteral(KIT_SNAPSHOT_DIR "/password-dialog-%1-x%2.png")
                               .arg(language)
                               .arg(window.devicePixelRatio()));
    }
}
