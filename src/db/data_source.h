#pragma once

#include <QObject>
#include <vector>

namespace db {

class Table;
class Field;
class DataSource;

// What a bound control (or anything that follows a table) is told about its table.
// The table calls these directly, so an exception thrown by updateData() stops the
// post that asked for it. Display notifications are held back while the table's
// controls are frozen; unfreezing sends one dataSetChanged().
class DataLink {
public:
    DataLink() = default;
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;
    virtual ~DataLink();

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    Table* table() const;
    bool active() const;

    // Notifications, all on the user-interface thread.
    virtual void activeChanged() {}
    // The rows or their values changed, or the cursor moved in a way that needs a full repaint.
    virtual void dataSetChanged() {}
    // Only the current row changed.
    virtual void recordMoved() { dataSetChanged(); }
    // A field of the current record got a value; nullptr: the whole record.
    virtual void recordChanged(Field* field) { (void)field; }
    virtual void stateChanged() {}
    // The table is about to post: write any pending text into the fields.
    virtual void updateData() {}

    // A link that must follow its table even while the controls are frozen
    // (a detail table following its master) returns true.
    virtual bool followsWhileFrozen() const { return false; }

private:
    friend class DataSource;
    DataSource* source_ = nullptr;
};

// Connects bound controls to a table. Window code may also listen to its signals.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    Table* dataSet() const { return table_; }
    void setDataSet(Table* table);

    // Puts the table into editing when it is browsing (used by controls on typing).
    void edit();

    const std::vector<DataLink*>& links() const { return links_; }

signals:
    // The current record or its values changed (field is nullptr for the whole record).
    void dataChanged(db::Field* field);
    void stateChanged();

private:
    friend class DataLink;
    friend class Table;
    void addLink(DataLink* link);
    void removeLink(DataLink* link);

    // Sent by the table; while `frozen`, only links that follow while frozen hear it.
    void notifyActive(bool frozen);
    void notifyDataSetChanged(bool frozen);
    void notifyRecordMoved(bool frozen);
    void notifyRecordChanged(Field* field, bool frozen);
    void notifyStateChanged(bool frozen);
    void notifyUpdateData();

    Table* table_ = nullptr;
    std::vector<DataLink*> links_;
};

} // namespace db
