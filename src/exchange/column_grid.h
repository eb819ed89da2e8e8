#pragma once

#include "kit/control.h"

#include <QStringList>
#include <QTableWidget>
#include <vector>

class QComboBox;

namespace exchange {

// The columns of a file side by side: in the top row a list for each column to
// choose the plant field it goes into, below it the first rows of the file as a
// preview. The rows are headed by their line numbers in the file.
class ColumnGrid : public QTableWidget, public kit::Control<ColumnGrid> {
    Q_OBJECT
    KIT_CONTROL_PROPERTIES

public:
    explicit ColumnGrid(QWidget* parent = nullptr);

    struct Choice {
        QString field; // empty: the column is left out
        QString title;
    };
    // header: the file's column titles; rows: preview rows with their line numbers.
    void setColumns(const QStringList& header, const std::vector<std::pair<int, QStringList>>& rows,
                    const std::vector<Choice>& choices, const QString& choiceRowTitle);
    // The chosen field of each column ("" when left out).
    QStringList mapping() const;
    void setMapping(const QStringList& fields);
    // The list of a column.
    QComboBox* chooser(int column) const;

private:
    // A field goes into one column only: choosing it elsewhere leaves the other out.
    void chosen(int column);
    std::vector<QComboBox*> choosers_;
};

} // namespace exchange
