// Every window in every language with the shipped language files: each caption
// fits its control and no label runs into another control, at the design size and,
// for the windows that scale, a little smaller and larger. The grabs are left in
// the build folder for a person to look at.
#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "kit/component_owner.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "localize/form_resizer.h"
#include "localize/language_source.h"
#include "projects/have_form.h"
#include "report/preview_window.h"
#include "shell/about_box.h"
#include "shell/about_wnd.h"
#include "test_home.h"
#include "tools/template_windows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

const char* const kLanguages[] = {"Dansk", "English", "Norsk", "Svensk", "Deutsch"};

// The program's start with the shipped language files in its working folder and a
// new data folder with its starting contents, its tables open.
class LanguageLook : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(QDir(testing_support::sourceDir()).filePath("resources/lang"));
        const QString folder = testing_support::makeFolder(QStringLiteral("look-data"));
        data::makeDataFolder(folder);
        db::alias::setPath(QStringLiteral("Zudev"), folder);
        main_ = lngtemplate::templateWindows().front().create(nullptr);
        dm_ = std::make_unique<TDM>();
        for (db::Table* table : dm_->tablesInOpeningOrder())
            table->open();
        // Shown once, as the program does: its show step starts the stored language.
        main_->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        dm_.reset();
        main_.reset();
        QDir::setCurrent(previous_);
    }

    TQLanguageSource& source() {
        return *main_->findChild<TQLanguageSource*>(QString(), Qt::FindDirectChildrenOnly);
    }

    std::unique_ptr<QWidget> main_;
    std::unique_ptr<TDM> dm_;
    QString previous_;
};

QString captionOf(const QObject* object) {
    return object->property("Caption").toString();
}

// Room the style takes around a caption, besides the text.
int chrome(const QWidget* w) {
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
        return 20;
    if (qobject_cast<const QGroupBox*>(w))
        return 12;
    if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
        const bool beside = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
        return 6 + (beside && !tool->icon().isNull() ? tool->iconSize().width() + 4 : 0);
    }
    if (qobject_cast<const QAbstractButton*>(w))
        return 6;
    return 0;
}

// Where a caption is cut off or runs into another control; empty when all is well.
QStringList captionProblems(QWidget& window) {
    QStringList problems;
    QList<QWidget*> controls;
    for (QObject* component : kit::componentOwner(&window)->components()) {
        auto* w = qobject_cast<QWidget*>(component);
        if (w && w->isVisibleTo(&window) && !w->isWindow())
            controls << w;
    }
    const auto rectOf = [&window](const QWidget* w) {
        return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    };
    for (QWidget* w : controls) {
        const QString caption = captionOf(w);
        if (caption.isEmpty() || caption == QStringLiteral("-"))
            continue;
        const QFontMetrics metrics(w->font());
        const auto* label = qobject_cast<kit::LabelControl*>(w);
        if (label && label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, caption);
            if (needed.height() > w->height())
                problems << w->objectName() + " \"" + caption + "\" is cut off at the bottom";
        } else if (metrics.horizontalAdvance(caption) + chrome(w) > w->width()) {
            problems << w->objectName() + " \"" + caption + "\" needs " +
                            QString::number(metrics.horizontalAdvance(caption) + chrome(w)) +
                            " of " + QString::number(w->width());
        }
        if (!label)
            continue;
        // A label that grows with its text must not run into the controls beside it.
        const QRect text = rectOf(w);
        for (QWidget* other : controls) {
            if (other == w || other->isAncestorOf(w) || w->isAncestorOf(other))
                continue;
            if (qobject_cast<QGroupBox*>(other) || other->inherits("kit::Panel") ||
                other->inherits("kit::ScrollBox") || other->inherits("kit::Image"))
                continue;
            if (text.intersects(rectOf(other)))
                problems << w->objectName() + " \"" + caption + "\" runs into " +
                                other->objectName();
        }
    }
    return problems;
}

// Where a button of a window laid out by Qt (the print preview) cuts its text off.
QStringList buttonProblems(QWidget& window) {
    QStringList problems;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const int needed =
            QFontMetrics(button->font()).horizontalAdvance(button->text()) + chrome(button);
        if (button->isVisibleTo(&window) && needed > button->width())
            problems << button->objectName() + " \"" + button->text() + "\" needs " +
                            QString::number(needed) + " of " + QString::number(button->width());
    }
    return problems;
}

// A one-page plant list, enough for the preview to show its controls.
report::Document onePageDocument() {
    report::Document document;
    document.title = QStringLiteral("Havens planter");
    document.paper = QSizeF(210, 297);
    document.margins = QMarginsF(10, 10, 10, 10);
    document.pages.emplace_back();
    return document;
}

} // namespace

TEST_F(LanguageLook, EveryCaptionFitsInEveryLanguage) {
    const QString shots = QStringLiteral(LANGUAGE_LOOK_DIR);
    QDir().mkpath(shots);
    for (int index = -1; index <= 3; ++index) {
        source().SetActiveLanguage(index);
        const QString language = QString::fromLatin1(kLanguages[index + 1]);
        for (const lngtemplate::TemplateWindow& entry : lngtemplate::templateWindows()) {
            std::unique_ptr<QWidget> created;
            QWidget* window = main_.get();
            if (entry.section != QStringLiteral("HovedForm")) {
                created = entry.create(&source());
                window = created.get();
            }
            SCOPED_TRACE((language + u' ' + entry.section).toStdString());
            window->grab().save(QDir(shots).filePath(language + u'-' + entry.section + ".png"));
            const QStringList problems = captionProblems(*window);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            // A window that scales with its size keeps every caption a little smaller
            // and larger too.
            if (window->findChild<TFormResizer*>()) {
                window->show();
                const QSize design = window->size();
                for (const double scale : {0.9, 1.4}) {
                    window->resize(design * scale);
                    QCoreApplication::processEvents();
                    const QString size = QString::number(window->width());
                    window->grab().save(QDir(shots).filePath(language + u'-' + entry.section +
                                                             u'-' + size + ".png"));
                    const QStringList scaled = captionProblems(*window);
                    EXPECT_TRUE(scaled.isEmpty()) << "at " << size.toStdString() << " wide:\n"
                                                  << scaled.join(u'\n').toStdString();
                }
                window->resize(design);
                QCoreApplication::processEvents();
            }
            // The projects window once more with its materials panel open.
            if (auto* projects = qobject_cast<THaveForm*>(window)) {
                projects->Button5Click();
                ASSERT_TRUE(projects->Panel3->isVisibleTo(projects));
                projects->grab().save(QDir(shots).filePath(language + "-HaveForm-materials.png"));
                const QStringList open = captionProblems(*projects);
                EXPECT_TRUE(open.isEmpty()) << open.join(u'\n').toStdString();
            }
        }
        // The print preview, laid out by Qt at its opening size.
        report::PreviewWindow preview(onePageDocument());
        preview.show();
        preview.grab().save(QDir(shots).filePath(language + "-Preview.png"));
        const QStringList previewProblems = buttonProblems(preview);
        EXPECT_TRUE(previewProblems.isEmpty()) << previewProblems.join(u'\n').toStdString();
        // The about window shows the main window's warning in the language.
        TAboutWnd about(*main_->findChild<TAboutBox*>());
        about.grab().save(QDir(shots).filePath(language + "-AboutWnd.png"));
        const QStringList problems = captionProblems(about);
        EXPECT_TRUE(problems.isEmpty()) << (language + u'\n' + problems.join(u'\n')).toStdString();
    }
    source().SetActiveLanguage(-1);
}

// The speed buttons of the registration and projects windows keep their captions
// whole in a window made only taller or only narrower, in every language.
TEST_F(LanguageLook, SpeedButtonCaptionsFitInATallOrNarrowWindow) {
    for (int index = -1; index <= 3; ++index) {
        source().SetActiveLanguage(index);
        for (const lngtemplate::TemplateWindow& entry : lngtemplate::templateWindows()) {
            if (entry.section != QStringLiteral("RegForm") &&
                entry.section != QStringLiteral("HaveForm"))
                continue;
            std::unique_ptr<QWidget> window = entry.create(&source());
            window->show();
            const QSize design = window->size();
            for (const QSize size : {QSize(design.width(), design.height() * 3 / 2),
                                     QSize(design.width() * 4 / 5, design.height())}) {
                window->resize(size);
                QCoreApplication::processEvents();
                SCOPED_TRACE((QString::fromLatin1(kLanguages[index + 1]) + u' ' + entry.section +
                              u' ' + QString::number(size.width()) + u'x' +
                              QString::number(size.height()))
                                 .toStdString());
                QStringList problems;
                for (const QToolButton* button : window->findChildren<QToolButton*>()) {
                    const QFontMetrics metrics(button->font());
                    const int needed = metrics.horizontalAdvance(button->text()) + chrome(button);
                    if (button->isVisibleTo(window.get()) && !button->text().isEmpty() &&
                        (needed > button->width() || metrics.height() > button->height()))
                        problems << button->objectName() + " \"" + button->text() + "\" needs " +
                                        QString::number(needed) + " x " +
                                        QString::number(metrics.height()) + " of " +
                                        QString::number(button->width()) + " x " +
                                        QString::number(button->height());
                }
                EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            }
        }
    }
    source().SetActiveLanguage(-1);
}

// The main window cannot be made smaller than the size at which its captions still
// fit at the smallest font, in every language.
TEST_F(LanguageLook, AtItsMinimumSizeEveryCaptionOfTheMainWindowFits) {
    const QSize design = main_->size();
    const QSize smallest = main_->minimumSize();
    EXPECT_GT(smallest.width(), 0);
    EXPECT_GT(smallest.height(), 0);
    for (int index = -1; index <= 3; ++index) {
        source().SetActiveLanguage(index);
        SCOPED_TRACE(kLanguages[index + 1]);
        main_->resize(640, 480);
        QCoreApplication::processEvents();
        EXPECT_EQ(main_->size(), smallest);
        const QStringList problems = captionProblems(*main_);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        main_->resize(design);
        QCoreApplication::processEvents();
    }
    source().SetActiveLanguage(-1);
}

// The registration, overview, projects and cost windows cannot be made smaller than
// the size at which their captions still fit at the smallest font, in every language
// (the projects window also with its materials panel open).
TEST_F(LanguageLook, AtTheirMinimumSizeEveryCaptionOfTheWindowsFits) {
    const struct {
        const char* section;
        QSize smallestOuter;
    } windows[] = {{"RegForm", {789, 668}},
                   {"OversigtForm", {331, 660}},
                   {"HaveForm", {880, 668}},
                   {"UdgiftForm", {667, 668}}};
    for (int index = -1; index <= 3; ++index) {
        source().SetActiveLanguage(index);
        for (const auto& expected : windows) {
            SCOPED_TRACE(std::string(kLanguages[index + 1]) + ' ' + expected.section);
            const auto entry = std::ranges::find_if(lngtemplate::templateWindows(),
                                                    [&](const lngtemplate::TemplateWindow& w) {
                                                        return w.section == expected.section;
                                                    });
            ASSERT_NE(entry, lngtemplate::templateWindows().end());
            std::unique_ptr<QWidget> window = entry->create(&source());
            window->show();
            window->resize(1, 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(kit::outerSize(window.get()), expected.smallestOuter);
            window->grab().save(QDir(QStringLiteral(LANGUAGE_LOOK_DIR))
                                    .filePath(QString::fromLatin1(kLanguages[index + 1]) + u'-' +
                                              expected.section + "-smallest.png"));
            const QStringList problems = captionProblems(*window);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            if (auto* projects = qobject_cast<THaveForm*>(window.get())) {
                projects->Button5Click();
                QCoreApplication::processEvents();
                const QStringList open = captionProblems(*projects);
                EXPECT_TRUE(open.isEmpty()) << "materials open:\n"
                                            << open.join(u'\n').toStdString();
            }
        }
    }
    source().SetActiveLanguage(-1);
}
