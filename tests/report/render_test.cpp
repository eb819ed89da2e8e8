// Painting a page: a text that reaches past its box is cut at the box's edge, one
// that fits is painted as it is.
#include "report/render.h"
#include "report_fixture.h"

#include <QImage>
#include <QPainter>

namespace {

// The rightmost column, in millimetres, where the painted page has ink.
double inkRightEdge(const report::Document& doc) {
    constexpr int kPixelsPerMm = 10;
    QImage image(int(doc.paper.width()) * kPixelsPerMm, int(doc.paper.height()) * kPixelsPerMm,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        report::paintPage(doc, 0, painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() - 1; x > right; --x) {
            if (qGray(image.pixel(x, y)) < 128) {
                right = x;
                break;
            }
        }
    }
    return double(right + 1) / kPixelsPerMm;
}

TEST(RenderTest, ATextPastItsBoxIsCutAtTheBoxsEdge) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    report::Document doc;
    doc.paper = QSizeF(100, 20);
    doc.pages.resize(1);
    const QString word = QStringLiteral("Rhododendronhybridernesfarvestrålendeblomster");
    doc.pages[0].texts.push_back({QRectF(10, 5, 20, 4), QPointF(10, 8), word, font, Qt::black,
                                  QStringLiteral("Name"), 60.0, true});

    const double clippedEdge = inkRightEdge(doc);
    EXPECT_GT(clippedEdge, 25.0); // the box is filled with the word's first letters
    EXPECT_LE(clippedEdge, 30.0);

    doc.pages[0].texts[0].overflows = false;
    EXPECT_GT(inkRightEdge(doc), 50.0); // laid out as fitting, it is painted whole
}

} // namespace
