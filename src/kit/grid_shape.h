#pragma once

#include "language.h"

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QMenu;
class QPoint;

namespace kit {

class DBGrid;

// What a user makes of a grid and what it keeps for the next opening of its window:
// a click on a heading sorts the rows by that column ascending, a second click
// descending, a third returns to the table's order; a right-click on the headings
// (or the context-menu key or Shift+F10 in the grid, for the current column) offers
// the same sorting, moving the column, every field of the table to show or hide
// (also fields the design has no column for) and "Standardkolonner", the design's
// columns again. Headings can be dragged into another order; that order is only
// how the grid shows its columns, so the columns keep their design places (the
// localizer titles them by those).
//
// The order, the columns shown in their order and the widths the user gave are kept
// in the program's settings file under the name given, one group per window's grid.
class GridShape : public QObject {
public:
    // The title of a field the design has no column for, in the five languages.
    using FieldTitle = std::pair<const char*, LanguageTexts>;

    // settingsName: the group in the settings file, as "OversigtForm.DBGrid1".
    // A field without a title here is titled by its display label.
    GridShape(DBGrid* grid, const QString& settingsName, std::vector<FieldTitle> fieldTitles = {});

    // The sort kept for the grid of this name: the field, and whether descending; no
    // field when the grid shows the table's order.
    struct KeptSort {
        QString field;
        bool descending = false;
    };
    static KeptSort keptSort(const QString& settingsName);

    // Takes what is kept for the grid; nothing kept leaves it as designed.
    void restore();
    // Keeps how the grid stands now.
    void store() const;

    // The design's columns in their order and widths; the sort stays.
    void defaultColumns();
    // Shows or hides the column of a field, adding one when the design has none.
    void setFieldShown(const QString& fieldName, bool shown);
    bool fieldShown(const QString& fieldName) const;
    // The fields of the columns shown, in the order shown.
    QStringList shownFields() const;

private:
    void headingClicked(int section);
    void showMenu(int section, const QPoint& globalPos);
    void addSortActions(QMenu& menu, int section);
    void addMoveActions(QMenu& menu, int section);
    void addFieldActions(QMenu& menu);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The column of a field, or -1.
    int columnOf(const QString& fieldName) const;
    int visibleCount() const;
    void moveShown(int section, int step);
    void nameExtraColumns();
    void changed();

    DBGrid* grid_;
    QString settingsName_;
    int designCount_;
    std::vector<int> designWidths_;
    std::vector<FieldTitle> fieldTitles_;
    bool restoring_ = false;
};

} // namespace kit
