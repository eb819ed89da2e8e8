#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

namespace db {
class Table;
}

namespace report {

// A banded report as data: the page, the bands in print order and the items on
// them, all positions in millimetres. layout() turns it into pages.

enum class Align { Left, Right, Center };

// Colours the report designs name.
inline const QColor kNavy{0, 0, 128};
inline const QColor kSilver{192, 192, 192};

enum class BandKind {
    Title,        // once, at the top of the first page
    ColumnHeader, // at the top of every page, below the title on the first
    Detail,       // once per row of its data set
    SubDetail,    // after each detail row: once per row of its own data set
    PageFooter,   // at the foot of every page
};

// One thing printed on a band.
struct Item {
    enum class Kind {
        Label,     // fixed text
        FieldText, // the display text of a field of the band's data set
        Sum,       // running total of a field of the detail data set, through a mask
        Picture,   // a picture scaled into its box, keeping its proportions
    };

    Kind kind = Kind::Label;
    QString name;      // design name, carried into the text runs
    double left = 0;   // from the left edge of the printable width
    double top = 0;    // from the band's top
    double width = 0;  // 0: a label as wide as its text
    double height = 0; // 0: one line of its font
    Align alignment = Align::Left;
    bool acrossBand = false; // the box spans the whole band (for centred titles)
    bool widenToFit = false; // the box grows from its aligned edge to fit the text
    QFont font;
    QColor colour = Qt::black;
    QString text;      // a label's caption
    QString fieldName; // the field shown or summed
    QString mask;      // a sum's display mask ("###,##0.00")
    QImage picture;    // a picture item's picture
};

class Band {
public:
    Band(BandKind kind, QString name, double height)
        : kind_(kind)
        , name_(std::move(name))
        , height_(height) {}

    BandKind kind() const { return kind_; }
    const QString& name() const { return name_; }
    double height() const { return height_; }

    QColor colour = Qt::white;
    // The rows a detail or sub-detail band is printed for.
    db::Table* dataSet = nullptr;
    // The display rows of dataSet in the order they are printed (the order a grid
    // shows them in); empty: every row in the table's order.
    std::vector<int> rowOrder;
    // The detail band a sub-detail band follows.
    const Band* master = nullptr;
    // With no row at all, the band is printed once with empty fields.
    bool printWhenEmpty = false;

    // Items keep their address for the life of the band, so a form can hold them.
    Item& add(Item item);
    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }

private:
    BandKind kind_;
    QString name_;
    double height_;
    std::vector<std::unique_ptr<Item>> items_;
};

struct PageSetup {
    QSizeF paper{210.0, 297.0}; // A4 portrait
    QMarginsF margins{10.0, 10.0, 10.0, 10.0};

    double printableWidth() const { return paper.width() - margins.left() - margins.right(); }
};

class Report {
public:
    PageSetup page;
    QString title; // names the report in the preview and in a saved file
    QFont font;    // for items that set no font of their own

    Band& addBand(BandKind kind, const QString& name, double height);
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }

    // A label at a place on a band, in the report's font unless one is given.
    Item& addLabel(Band& band, const QString& name, double left, double top, const QString& text);
    Item& addLabel(Band& band, const QString& name, double left, double top, const QString& text,
                   const QFont& font, const QColor& colour = Qt::black);
    // A label centred across the band's width.
    Item& addCentredLabel(Band& band, const QString& name, double top, const QString& text,
                          const QFont& font, const QColor& colour = Qt::black);
    // A field in a box of fixed width and one line's height.
    Item& addField(Band& band, const QString& name, double left, double top, double width,
                   double height, const QString& fieldName, Align alignment = Align::Left);
    // The running total of a field of the detail rows, through a display mask, in a
    // right-aligned box that widens to the left when the text needs it.
    Item& addSum(Band& band, const QString& name, double left, double top, double width,
                 double height, const QString& fieldName, const QString& mask);
    // A picture scaled to fit a box (centred in it, in its own proportions).
    Item& addPicture(Band& band, const QString& name, double left, double top, double width,
                     double height, const QImage& picture);

private:
    std::vector<std::unique_ptr<Band>> bands_;
};

} // namespace report
