// The main window as designed (1032 x 770 outer), composed from the finished pictures,
// to judge how they look together with the title and the button captions.
#include "draw.h"
#include "pictures.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <cstdio>
#include <cstdlib>

namespace pictures {

namespace {

const QColor kGreen(0, 128, 0); // the title's and captions' green

QImage load(const QDir& folder, const char* name) {
    QImage image(folder.filePath(QString::fromLatin1(name)));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", name);
        std::exit(1);
    }
    return image;
}

// A large button with its picture above the caption, as on the main window.
void paintButton(QPainter& p, const QRect& r, const QImage& glyph, const QString& caption) {
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, QColor(253, 253, 253));
    face.setColorAt(1.0, QColor(232, 234, 230));
    p.setPen(QPen(QColor(172, 176, 170), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    const int textHeight = p.fontMetrics().height();
    const QSize glyphSize = glyph.deviceIndependentSize().toSize();
    const int spacing = 4;
    const int top = r.top() + (r.height() - glyphSize.height() - spacing - textHeight) / 2;
    p.drawImage(QRect(QPoint(r.center().x() - glyphSize.width() / 2, top), glyphSize), glyph);
    p.setPen(kGreen);
    p.drawText(QRect(r.left(), top + glyphSize.height() + spacing, r.width(), textHeight),
               Qt::AlignCenter, caption);
}

} // namespace

QImage paintMainMockup(const QString& folderPath) {
    const QDir folder(folderPath);
    const int width = 1032, height = 770, frame = 8, titleBar = 30, menuBar = 20;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);

    // Window frame, title bar and menu bar.
    p.fillRect(image.rect(), QColor(222, 226, 230));
    QFont ui(QStringLiteral("DejaVu Sans"));
    ui.setPixelSize(12);
    p.setFont(ui);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRect(frame + 6, 0, 300, titleBar), Qt::AlignVCenter, QStringLiteral("Verdalo"));
    p.drawText(QRect(width - 40, 0, 30, titleBar), Qt::AlignCenter, QStringLiteral("✕"));
    const QRect menu(frame, titleBar, width - 2 * frame, menuBar);
    p.fillRect(menu, QColor(246, 246, 246));
    int x = menu.left() + 8;
    for (const char* entry : {"Funktioner", "Sprog/Language/Sprache", "Emner i hjælp", "Afslut"}) {
        const QString text = QString::fromUtf8(entry);
        p.drawText(QRect(x, menu.top(), 400, menuBar), Qt::AlignVCenter, text);
        x += p.fontMetrics().horizontalAdvance(text) + 18;
    }

    // Client area: every place below is in its design pixels.
    const QRect client(frame, titleBar + menuBar, width - 2 * frame,
                       height - titleBar - menuBar - frame);
    p.setClipRect(client);
    p.translate(client.topLeft());
    p.fillRect(QRect(QPoint(0, 0), client.size()), Qt::white);
    p.drawImage(QRect(QPoint(0, 0), client.size()), load(folder, "baggrund.jpg"));
    p.drawImage(QPoint(70, 35), load(folder, "fingerbol.png"));

    // Title with its grey shadow 3 pixels deep.
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(96);
    title.setBold(true);
    p.setFont(title);
    const QRect titleBox(169, 86, 600, p.fontMetrics().height());
    p.setPen(QColor(128, 128, 128));
    p.drawText(titleBox.translated(3, 3), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Verdalo"));
    p.setPen(kGreen);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Verdalo"));

    paintButton(p, QRect(370, 230, 391, 66), load(folder, "knap-oversigt.png"),
                QStringLiteral("Planteoversigt"));
    paintButton(p, QRect(370, 320, 391, 66), load(folder, "knap-registrering.png"),
                QStringLiteral("Registrering af planter"));
    paintButton(p, QRect(370, 410, 391, 66), load(folder, "knap-haveanlaeg.png"),
                QString::fromUtf8("Haveanlæg"));
    paintButton(p, QRect(370, 500, 391, 66), load(folder, "knap-afslut.png"),
                QStringLiteral("Afslut"));

    // Name of the active language.
    QFont language(QStringLiteral("Liberation Sans"));
    language.setPixelSize(13);
    language.setBold(true);
    p.setFont(language);
    p.setPen(QColor(128, 128, 128));
    p.drawText(QPoint(80, 485 + p.fontMetrics().ascent()), QStringLiteral("Dansk"));

    p.drawImage(QPoint(865, 610), load(folder, "sommerfugl.png"));

    // The bottom band takes the window's colour (white) where there is no glass.
    p.fillRect(QRect(0, client.height() - 24, client.width(), 24), Qt::white);
    return image;
}

} // namespace pictures
