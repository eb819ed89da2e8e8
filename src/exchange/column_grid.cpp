/*
 * Shows the first rows of a file under a row of combo boxes and lets each field be chosen for one
 * column at a time. setColumns builds the grid and has to run first, because the other methods
 * work on the boxes it puts into choosers_, in column order. The field name travels as item data.
 * A choice made by the user goes through chosen(), while setMapping sets the boxes without it.
 */
#include "column_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>

namespace exchange {

ColumnGrid::ColumnGrid(QWidget* parent)
    : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    // Tab leaves the grid for the field lists and the buttons.
    setTabKeyNavigation(false);
    horizontalHeader()->setDefaultSectionSize(150);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void ColumnGrid::setColumns(const QStringList& header,
                            const std::vector<std::pair<int, QStringList>>& rows,
                            const std::vector<Choice>& choices, const QString& choiceRowTitle) {
    clear();
    choosers_.clear();
    setColumnCount(int(header.size()));
    setRowCount(int(rows.size()) + 1);
    setHorizontalHeaderLabels(header);
    QStringList lineTitles{choiceRowTitle};
    for (const auto& [line, fields] : rows)
        lineTitles << QString::number(line);
    setVerticalHeaderLabels(lineTitles);

    for (int c = 0; c < columnCount(); ++c) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Felt%1").arg(c + 1));
        for (const Choice& choice : choices)
            box->addItem(choice.title, choice.field);
        setCellWidget(0, c, box);
        // Connected after filling: the first item added moves the index from -1 to 0, and chosen()
        // would then look for a box not yet in choosers_.
        connect(box, &QComboBox::currentIndexChanged, this, [this, c] { chosen(c); });
        choosers_.push_back(box);
    }
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            const QStringList& fields = rows[r].second;
            // A line with fewer fields than the header leaves its last cells empty.
            const QString text = c < fields.size() ? fields[c] : QString();
            setItem(r + 1, c, new QTableWidgetItem(text.simplified()));
        }
    setRowHeight(0, choosers_.empty() ? rowHeight(0) : choosers_.front()->sizeHint().height() + 4);
}

QStringList ColumnGrid::mapping() const {
    QStringList fields;
    for (const QComboBox* box : choosers_)
        fields << box->currentData().toString();
    return fields;
}

void ColumnGrid::setMapping(const QStringList& fields) {
    for (std::size_t c = 0; c < choosers_.size(); ++c) {
        const QSignalBlocker quiet(choosers_[c]);
        // An unknown field gives -1 and falls back to entry 0, as do columns beyond the list.
        const int index =
            c < std::size_t(fields.size()) ? choosers_[c]->findData(fields[qsizetype(c)]) : 0;
        choosers_[c]->setCurrentIndex(std::max(index, 0));
    }
}

QComboBox* ColumnGrid::chooser(int column) const {
    return choosers_.at(std::size_t(column));
}

void ColumnGrid::chosen(int column) {
    const QString field = choosers_[std::size_t(column)]->currentData().toString();
    // Any number of columns may be left out, so an empty field clears no other box.
    if (field.isEmpty())
        return;
    for (std::size_t c = 0; c < choosers_.size(); ++c)
        if (int(c) != column && choosers_[c]->currentData().toString() == field) {
            // If column 0 holds a field and it is picked in column 2, column 0 goes back to entry
            // 0, without a further call of chosen(). The first choice must therefore be the one
            // with the empty field.
            const QSignalBlocker quiet(choosers_[c]);
            choosers_[c]->setCurrentIndex(0);
        }
}

} // namespace exchange
