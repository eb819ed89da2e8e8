// Every label of every window stays readable under the desktop's theme: its text
// against what is drawn behind it keeps a contrast of at least 4.5 : 1 under a
// light and under a dark palette.
#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "kit/label.h"
#include "localize/language_source.h"
#include "test_home.h"
#include "tools/template_windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

double luminance(QColor c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a rectangle of the picture shows: what is behind a line of text.
QColor backgroundIn(const QImage& shot, const QRect& rect) {
    QHash<QRgb, int> counts;
    const QRect inside = rect.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y) & 0xfcfcfc]; // near colours of a picture count as one
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor::fromRgb(most);
}

// The labels whose text falls under 4.5 : 1 against what is behind them.
QStringList unreadableLabels(QWidget& window) {
    QStringList problems;
    const QImage shot = window.grab().toImage();
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // A disabled text is meant to recede.
        if (!label->isVisibleTo(&window) || !label->isEnabled() ||
            label->text().trimmed().isEmpty())
            continue;
        const QRect rect(label->mapTo(&window, QPoint(0, 0)), label->size());
        const QColor text = label->palette().color(label->foregroundRole());
        const QColor behind = backgroundIn(shot, rect);
        const double ratio = contrast(text, behind);
        if (ratio < 4.5)
            problems << QStringLiteral("%1 \"%2\": %3 on %4 is %5 : 1")
                            .arg(label->objectName(), label->text().left(30), text.name(),
                                 behind.name(), QString::number(ratio, 'f', 2));
    }
    return problems;
}

QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    return dark;
}

class Contrast : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(QDir(testing_support::sourceDir()).filePath("resources/lang"));
        const QString folder = testing_support::makeFolder(QStringLiteral("contrast-data"));
        data::makeDataFolder(folder);
        db::alias::setPath(QStringLiteral("Zudev"), folder);
        lightPalette_ = QApplication::palette();
    }
    void TearDown() override {
        QApplication::setPalette(lightPalette_);
        QDir::setCurrent(previous_);
    }

    // Shows every window under the palette and collects its unreadable labels.
    void expectEveryLabelReadable(const QPalette& palette) {
        QApplication::setPalette(palette);
        std::unique_ptr<QWidget> main = lngtemplate::templateWindows().front().create(nullptr);
        auto dm = std::make_unique<TDM>();
        for (db::Table* table : dm->tablesInOpeningOrder())
            table->open();
        main->show();
        QCoreApplication::processEvents();
        auto& source = *main->findChild<TQLanguageSource*>(QString(), Qt::FindDirectChildrenOnly);
        for (const lngtemplate::TemplateWindow& entry : lngtemplate::templateWindows()) {
            std::unique_ptr<QWidget> created;
            QWidget* window = main.get();
            if (entry.section != QStringLiteral("HovedForm")) {
                created = entry.create(&source);
                window = created.get();
                window->show();
                QCoreApplication::processEvents();
            }
            SCOPED_TRACE(entry.section.toStdString());
            const QStringList problems = unreadableLabels(*window);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        }
        dm.reset();
        main.reset();
    }

    QPalette lightPalette_;
    QString previous_;
};

TEST_F(Contrast, EveryLabelIsReadableUnderALightPalette) {
    expectEveryLabelReadable(lightPalette_);
}

TEST_F(Contrast, EveryLabelIsReadableUnderADarkPalette) {
    expectEveryLabelReadable(darkPalette());
}

} // namespace
