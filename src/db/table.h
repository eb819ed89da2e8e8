#pragma once

#include "engine_error.h"
#include "field.h"
#include "record.h"
#include "row_attachment.h"
#include "sqlite/table_file.h"
#include "store.h"

#include <QObject>
#include <QStringList>
#include <QVarLengthArray>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace db {

class DataSource;
class Filter;

enum class TableState { Inactive, Browse, Edit, Insert };
enum class PostErrorAction { Fail, Abort, Retry };

// A remembered row; stays valid while the row exists.
struct Bookmark {
    qint64 rowid = -1;
    bool isValid() const { return rowid >= 0; }
    bool operator==(const Bookmark&) const = default;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // the field's text begins with the value
};

// A table of the data folder, held in memory in key order and written through to
// its file on every post and delete.
//
// The cursor, the editing state and the filter belong to the table and so are
// shared by every window that uses it. Before the table moves, starts another
// insert or edit, deletes, or has its filter changed, a pending edit or insert is
// settled: posted if a field was changed, cancelled otherwise (checkBrowseMode).
class Table : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(Table&)>;
    using PostErrorHandler = std::function<void(Table&, const EngineError&, PostErrorAction&)>;

    explicit Table(QObject* parent = nullptr);
    ~Table() override;

    // --- configuration, before open ---
    void setDatabaseName(const QString& alias) { alias_ = alias; }
    const QString& databaseName() const { return alias_; }
    void setTableName(const QString& fileName) { tableName_ = fileName; }
    const QString& tableName() const { return tableName_; }
    Field& addField(const FieldDef& def);
    // The fields whose values must be unique together; none: duplicates are allowed.
    void setPrimaryKey(const QStringList& fieldNames);
    const QStringList& primaryKey() const { return primaryKey_; }
    // The order of the rows: these fields first (names separated by ";"), then the key.
    void setIndexFieldNames(const QString& names);
    // Reads the rows only when they are first used, not between the program's events
    // once open: for a table seldom looked at, such as a counter of numbers.
    void setReadWhenUsed(bool on) { readWhenUsed_ = on; }
    const QString& indexFieldNames() const { return indexFieldNames_; }
    // Follow the current row of a master: show only rows whose index fields equal
    // the master's fields named here ("Regnr;Arbejdet"), and fill them into new rows.
    void setMasterSource(DataSource* master, const QString& masterFields);
    DataSource* masterSource() const { return master_; }

    // --- life cycle ---
    void open();
    // Closes without posting: a pending edit or insert is dropped.
    void close();
    // Reads the rows other programs wrote or deleted since the table last read its
    // store (a garden on a server), keeping the current row, the filter and a pending
    // edit or insert. Opening an open table does the same; a window calls it when it
    // opens, so it shows what others did meanwhile. Nothing to do for a data folder.
    void catchUp();
    bool isActive() const { return state_ != TableState::Inactive; }
    TableState state() const { return state_; }
    bool isEditing() const { return state_ == TableState::Edit || state_ == TableState::Insert; }
    bool modified() const { return modified_; }
    // Why the table can be read but not written (its file, or its whole alias), or None.
    ReadOnlyCause readOnlyCause() const;
    // Throws the read-only error (code ReadOnly, with its cause) when the table cannot
    // be written; lets a caller refuse before it asks the user anything.
    void requireWritable() const;
    // What opening the table asks of its file now; throws what open would throw for
    // a table set up wrongly or a data folder that is missing.
    TableFile::Request fileRequest() const;
    // The file the table reads and writes (valid once opened).
    const QString& filePath() const { return filePath_; }

    // --- fields ---
    int fieldCount() const { return int(fields_.size()); }
    Field& field(int index) const { return *fields_[index]; }
    Field* findField(const QString& name) const;   // ignores letter case
    Field& fieldByName(const QString& name) const; // throws EngineError when missing

    // --- navigation; each settles a pending change first ---
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    bool eof() const {
        awaitRow(-1);
        return eof_;
    }
    bool bof() const {
        awaitRow(-1);
        return bof_;
    }
    bool isEmpty() const {
        awaitRow(-1);
        return viewSize() == 0 && state_ != TableState::Insert;
    }
    // Rows that pass the filter and the master link; a row being inserted is not counted.
    int recordCount() const {
        awaitRow(-1);
        return viewSize();
    }
    // Whether rows are still being read from the file between the program's events.
    bool rowsArriving() const { return reading_; }
    // Position of the current record among the display rows, -1 when there is none.
    int recNo() const;

    // --- editing ---
    void insert(); // a new row before the current one
    void append(); // a new row at the end
    void edit();   // on an empty table this starts an insert
    void post();
    void cancel();
    void remove(); // while inserting, abandons the insert
    // Posts a pending change if a field was changed, cancels it otherwise.
    void checkBrowseMode();

    // --- many posts at once: written as one transaction, synced once ---
    // Until commitBatch() a crash loses every post since beginBatch(). A failed
    // commit throws the engine's error and reads the table again from its file, so
    // it shows what is stored; rollbackBatch() does the same on purpose.
    void beginBatch();
    void commitBatch();
    void rollbackBatch();
    // A new row inside the batch, for many rows at once: `values` holds a canonical
    // value for each field (see convert::parse; calculated fields are ignored). It is
    // written at once, without the events and the edit buffer of append() and post(),
    // and joins the rows shown when the batch commits; the current row is then the
    // last row appended. A key that the table holds already throws KeyViolation.
    void appendInBatch(const std::vector<QVariant>& values);
    // Has the bound controls write the text typed into them into the fields now,
    // so the current record holds what the user sees (as before a post).
    void updateRecord();

    // --- searching ---
    bool locate(const QString& fieldName, const QVariant& value, LocateOptions options = {});
    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark& mark) const;
    void gotoBookmark(const Bookmark& mark);

    // --- filter: an expression over the fields, "" for none ---
    const QString& filter() const { return filterText_; }
    // Sets the expression and switches filtering on; the view restarts at its first row.
    void setFilter(const QString& expression);
    // Whether the expression is in force. Switching filtering off keeps the expression,
    // so switching it on again brings the same rows back; the view restarts at its
    // first row whenever the switch changes.
    bool filtered() const { return filtered_; }
    void setFiltered(bool on);

    // --- freezing of bound controls; calls nest ---
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    // --- events ---
    void setAfterInsert(Handler handler) { afterInsert_ = std::move(handler); }
    void setOnCalcFields(Handler handler) { onCalcFields_ = std::move(handler); }
    void setOnPostError(PostErrorHandler handler) { onPostError_ = std::move(handler); }

    // --- display rows, for grids: the rows in view plus a pending insert in its place ---
    int rowCount() const;
    bool isPendingRow(int row) const;
    QVariant rowValue(int row, int fieldIndex) const; // as Field::value()
    QString rowDisplayText(int row, int fieldIndex) const;
    QString rowEditText(int row, int fieldIndex) const;
    // Whether a display row holds a stored value its field cannot read (shown as its text).
    bool rowValueUnreadable(int row, int fieldIndex) const;
    // Whether it is marked as not fitting its field: unreadable, or an amount with
    // more decimals than the currency's.
    bool rowValueDoesNotFit(int row, int fieldIndex) const;
    void moveToRow(int row);

    // --- every stored row, whatever the filter and the master link: for summaries of
    // the whole table. Reading them moves nothing and settles no pending change ---
    int storedRowCount() const {
        awaitRows();
        return int(rows_.size());
    }
    // The packed values of a stored row, read with db::record at storedIndex().
    QByteArrayView storedRowData(int row) const {
        awaitRows();
        return rows_[row]->data();
    }
    // Where a field's value lies in a stored row; -1 for a calculated field.
    int storedIndex(const Field& field) const { return storedIndex_[field.index()]; }

    // --- what is kept beside the rows: for scans that look at one value of many rows
    // without moving the cursor (table_attachments.cpp) ---
    const Row& storedRow(int row) const {
        awaitRows();
        return *rows_[row];
    }
    // The rows in view, in order, the recordCount() of them; valid until the rows or
    // the view change. A stored row never changes: a post puts a fresh one in its place.
    std::span<const Row* const> viewRows() const {
        awaitRows();
        return {view_.data(), view_.size()};
    }
    // Changes whenever the rows in view may have changed, and only then.
    quint64 viewRevision() const {
        awaitRows();
        return viewRevision_;
    }
    // Takes ownership; the attachment is told of every change to the stored rows from now on.
    RowAttachment& attach(std::unique_ptr<RowAttachment> attachment);
    // The first attachment of type T for which `wanted` holds, or nullptr.
    template <class T, class Predicate> T* findAttachment(Predicate wanted) const {
        for (const auto& a : attachments_)
            if (T* t = dynamic_cast<T*>(a.get()); t && wanted(*t))
                return t;
        return nullptr;
    }

signals:
    // Every row of the file has been read (see rowsArriving), also when the table
    // opened with all of them at once.
    void allRowsRead();

private:
    friend class Field;
    friend class DataSource;

    struct OrderField {
        int field;  // index into fields_
        int stored; // index into the stored values
        FieldType type;
    };

    // The fields named, in order, each once; refuses a calculated one.
    std::vector<OrderField> resolveOrder(const QStringList& names) const;
    // The request for the file with these fields naming a row.
    TableFile::Request fileRequestFor(const std::vector<OrderField>& key) const;

    // field access for Field
    QVariant canonicalValue(int fieldIndex) const;
    void setCanonicalValue(int fieldIndex, const QVariant& canonical);
    // The current row while browsing, else nullptr.
    const Row* currentRow() const;
    // A display row's value in its canonical form.
    QVariant rowCanonical(int row, int fieldIndex) const;

    // rows and order
    int compareRows(const Row& a, const Row& b) const;
    int compareStored(const Row& a, const Row& b, const std::vector<OrderField>& by) const;
    std::vector<Row*>::iterator rowPosition(const Row& row);
    void rebuildView();
    // A new row into the rows in view, where it belongs, if it passes.
    void addToView(Row* row);
    // Reads every row again from the file (after a transaction was undone).
    void reread();
    bool passes(const Row& row) const;
    // A row holding the master's values in the detail fields, for finding the range.
    OwnedRow masterProbe() const;
    int viewIndexOf(const Row* row) const;
    void refreshMasterValues();
    void masterChanged();
    const Row* keyTwin(const Row& candidate) const;
    // Whether the row being posted may take a key another row holds: a new row, or
    // an edited one whose key the user typed into.
    bool keyMayCollide() const;

    // editing helpers
    void beginInsert(bool atEnd);
    // Puts the values of `row` into the fields of the edit buffer the user has not typed into.
    void loadUntouchedFields(const Row& row);
    void fillFromMaster();
    void computeCalcFields();
    QVariant calcValueForRow(const Row& row, int fieldIndex) const;
    void markCalculationFailed(std::vector<QVariant>& values) const;
    // Posts once the bound controls have written their pending text.
    void postWritten();
    void doPost();
    Row* writeChangedFields(const std::vector<QVariant>& values, const Row& candidate);
    // Takes `old` out of the rows and puts `fresh` in its place in the order (either may be null).
    void replaceRow(const Row* old, Row* fresh);
    // Reads every row from the file again, keeping the cursor and the edit buffer.
    void rereadAllRows();
    void loadRows(RowStore& store);
    void sortRows(std::vector<Row*>& rows) const;
    // Tell the attachments.
    void attachedRowsReset();
    void attachedRowReplaced(const Row* old, const Row* fresh);
    void viewChanged() { ++viewRevision_; }

    // A large table reads its first rows when it opens and the rest between the
    // program's events; whatever looks at the rows first waits for the rest, so every
    // operation sees the table whole.
    void awaitRows() const {
        if (reading_)
            const_cast<Table*>(this)->readRemainingRows();
    }
    void readRemainingRows();
    // While the rows arrive in their order with all of them in view (streaming_), a
    // display row, the count and the cursor's flags wait only for the rows up to
    // `viewIndex` (-1: none), so a grid shows its first rows before the rest is read.
    // Otherwise they wait for every row.
    void awaitRow(int viewIndex) const {
        if (reading_ && (!streaming_ || viewIndex >= int(view_.size())))
            const_cast<Table*>(this)->readUpTo(viewIndex);
    }
    void readUpTo(int viewIndex);
    // How many rows are in view; while streaming, as many as the file holds.
    int viewSize() const { return streaming_ ? expectedRows_ : int(view_.size()); }
    // After the first rows are read at open: streams them when they can be.
    void startStreaming();
    // The rows read since `from` join the view while they keep the order.
    void takeArrived(size_t from);
    // Puts the rows appended in the batch in their places among the rows.
    void takeInAppended();
    void readStep();
    // Orders the rows read and puts the cursor on the first, unless it moved among
    // rows streamed in.
    void finishLoading();
    QString keyText(const Row& row) const;
    EngineError rowError(ErrorKind kind, const Row& row) const;
    std::vector<QVariant> storedValuesOfBuffer() const;
    void setState(TableState state);
    void requireActive(const char* operation) const;
    std::unique_ptr<Filter> compileFilter(const QString& expression) const;

    // cursor helpers
    void setCurrent(int index);
    // After the rows in view changed wholesale: the first row is current, controls are told.
    void restartAtFirst();
    void afterMove();

    // notifications
    using SourceList = QVarLengthArray<DataSource*, 8>;
    SourceList sourcesSnapshot() const;
    void notifyDataSetChanged();
    void notifyRecordMoved();
    void notifyRecordChanged(Field* field);
    void notifyStateChanged();
    void notifyUpdateData();
    void notifyActive();

    QString alias_;
    QString tableName_;
    QString filePath_;
    QStringList primaryKey_;
    QString indexFieldNames_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<int> storedIndex_; // field index -> stored index, -1 for calculated
    std::vector<FieldType> storedTypes_;
    std::vector<int> storedFields_; // stored index -> field index
    std::vector<OrderField> order_;
    std::vector<OrderField> key_;
    bool keyIsOrderPrefix_ = false;

    std::unique_ptr<Store> file_; // the table file, or the table on the garden's server
    bool reading_ = false;        // rows are still being read from the store
    bool streaming_ = false;      // see awaitRow
    bool readWhenUsed_ = false;
    bool streamBroken_ = false; // rows were shown while streaming, then came out of order
    int expectedRows_ = 0;      // while streaming: the rows the store holds
    std::unique_ptr<EngineError> readError_; // a failure of reading between events
    RowStore store_;                         // the memory of every row
    std::vector<Row*> rows_;                 // all rows, in order
    std::vector<Row*> view_;                 // rows passing filter and master range, in order
    std::vector<Row*> appended_;             // rows appended in the running batch, in that order
    int current_ = -1;                       // index into view_
    bool eof_ = true;
    bool bof_ = true;

    TableState state_ = TableState::Inactive;
    bool modified_ = false;
    std::vector<QVariant> editBuffer_;         // canonical values of all fields while editing
    int insertPos_ = 0;                        // display position of a pending insert
    const Row* editRow_ = nullptr;             // the row being edited, as it was read
    std::vector<bool> touched_;                // the fields the user gave a value while editing
    mutable std::vector<QVariant> calcBuffer_; // calculated values of the current record
    mutable std::vector<QVariant>* calcTarget_ = nullptr; // where the calc handler writes
    mutable const Row* calcRow_ = nullptr; // a display row whose calculated fields are computed

    QString filterText_;
    std::unique_ptr<Filter> filter_; // the compiled expression; in force while filtered_
    bool filtered_ = false;

    DataSource* master_ = nullptr;
    QStringList masterFieldNames_;
    std::vector<OrderField> detailFields_; // this table's fields matched to the master's
    std::vector<QVariant> masterValues_;   // canonical values of the master's fields
    bool masterHasRow_ = false;
    std::unique_ptr<class MasterLink> masterLink_;
    friend class MasterLink;

    std::vector<std::unique_ptr<RowAttachment>> attachments_;
    quint64 viewRevision_ = 0;

    int disableCount_ = 0;
    std::vector<DataSource*> sources_;

    Handler afterInsert_;
    Handler onCalcFields_;
    PostErrorHandler onPostError_;
};

} // namespace db
