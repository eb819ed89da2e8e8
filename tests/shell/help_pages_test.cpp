// The shipped help pages: the start page leads to one page per language, and every
// language's page tells the same things in the same outline (what is added to one page in one
// language and forgotten in another shows up here), with links that lead somewhere.
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

const QStringList kLanguageFolders{"Dansk", "Engelsk", "Norsk", "Svensk", "Tysk"};

QString helpFile(const QString& name) {
    return QDir(testing_support::sourceDir()).filePath(QStringLiteral("resources/help/") + name);
}

// The page's text; an empty text when it is missing or not UTF-8 (its meta tag says UTF-8).
QString pageText(const QString& name) {
    QFile file(helpFile(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    return utf8.hasError() ? QString() : text;
}

QStringList matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(pattern).globalMatch(text))
        found << m.captured(1);
    return found;
}

} // namespace

TEST(HelpPages, StartPageLeadsToThePageOfEveryLanguage) {
    const QString start = pageText(QStringLiteral("Index.html"));
    ASSERT_FALSE(start.isEmpty());
    QStringList expected;
    for (const QString& folder : kLanguageFolders)
        expected << folder + QStringLiteral("/index.html");
    EXPECT_EQ(matches(start, QStringLiteral("href=\"([^\"]+\\.html)\"")), expected);
    EXPECT_TRUE(QFile::exists(helpFile(QStringLiteral("style.css"))));
}

TEST(HelpPages, EveryLanguageHasTheSameSectionsAndItsLinksLeadToThem) {
    // The page's outline: its headings, paragraphs and list items in order.
    const QString outline = QStringLiteral("<(h[23]|p|li)\\b");
    const QStringList danish = matches(pageText(QStringLiteral("Dansk/index.html")), outline);
    ASSERT_GT(danish.size(), 20);
    for (const QString& folder : kLanguageFolders) {
        SCOPED_TRACE(folder.toStdString());
        const QString page = pageText(folder + QStringLiteral("/index.html"));
        ASSERT_FALSE(page.isEmpty()) << "missing or not UTF-8";
        EXPECT_EQ(matches(page, outline).join(u' ').toStdString(), danish.join(u' ').toStdString())
            << "its sections, paragraphs or list items differ from the Danish page";
        EXPECT_TRUE(page.contains(QStringLiteral("href=\"../style.css\"")));

        const QStringList ids = matches(page, QStringLiteral("\\bid=\"([^\"]+)\""));
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "an id twice";
        for (const QString& target : matches(page, QStringLiteral("href=\"#([^\"]+)\"")))
            EXPECT_TRUE(ids.contains(target)) << "a link to #" << target.toStdString();
    }
}

// A garden on a server: every language tells how the database and the role are made on
// the server, how they are reached, where the password goes and how the server is
// chosen in Trelvik.
TEST(HelpPages, EveryLanguageTellsHowToSetUpAGardenOnAServer) {
    for (const QString& folder : kLanguageFolders) {
        SCOPED_TRACE(folder.toStdString());
        const QString page = pageText(folder + QStringLiteral("/index.html"));
        const qsizetype start = page.indexOf(QStringLiteral("<h2 id=\"server\">"));
        ASSERT_GE(start, 0);
        const QString section =
            page.mid(start, page.indexOf(QStringLiteral("<h2 "), start + 1) - start);
        for (const char* needed :
             {"createuser", "createdb", "GRANT", "pg_hba.conf", "~/.pgpass", "pg_dump", "Trelvik",
              "en PostgreSQL-server", "Test forbindelsen", "Rodcertifikat"})
            EXPECT_TRUE(section.contains(QLatin1String(needed))) << needed;
    }
}
