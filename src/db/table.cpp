/*
 * Keeps a table's rows in memory and moves a cursor over them, reading them from a file or a
 * server table. open resolves the row order and reads the first rows; readStep reads the rest on
 * the event loop, unless a call that needs them waits through awaitRow or awaitRows first. Once
 * the reading succeeds, finishLoading ends each of these paths. rows_ and view_ hold pointers into
 * store_, so both must be dropped or rebuilt when it is replaced. Moves wait for rows, then call
 * requireActive and checkBrowseMode, and only then touch the cursor.
 */
#include "table.h"

#include "alias.h"
#include "data_source.h"
#include "filter.h"
#include "master_link.h"
#include "postgres/server_table.h"
#include "sqlite/table_file.h"
#include "sqlite/table_files_ahead.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

namespace {

// Rows read at a time: at open, and then at each turn of the event loop.
constexpr size_t kRowsPerStep = 4000;

} // namespace

namespace db {

Table::Table(QObject* parent)
    : QObject(parent) {}

Table::~Table() {
    masterLink_.reset();
    for (DataSource* source : std::vector<DataSource*>(sources_))
        source->setDataSet(nullptr);
}

// Refused while open, because open sizes calcBuffer_ and gives the store its field list from
// fields_. The returned reference survives later calls, since a growing fields_ moves only its
// pointers.
Field& Table::addField(const FieldDef& def) {
    if (isActive())
        throw EngineError(
            InvalidOperation,
            QStringLiteral("Cannot add a field to the open table %1.").arg(tableName_));
    if (findField(def.name))
        throw EngineError(
            InvalidOperation,
            QStringLiteral("The table %1 has the field '%2' twice.").arg(tableName_, def.name));
    const int index = int(fields_.size());
    fields_.push_back(std::make_unique<Field>(*this, index, def));
    // A calculated field has a place in fields_ but none in a stored row. A stored, a calculated
    // and a stored field in turn give storedIndex_ 0, -1, 1 and storedFields_ 0, 2.
    if (def.calculated) {
        storedIndex_.push_back(-1);
    } else {
        storedIndex_.push_back(int(storedTypes_.size()));
        storedTypes_.push_back(def.type);
        storedFields_.push_back(index);
    }
    return *fields_.back();
}

void Table::setPrimaryKey(const QStringList& fieldNames) {
    primaryKey_ = fieldNames;
}

void Table::setIndexFieldNames(const QString& names) {
    indexFieldNames_ = names;
}

Field* Table::findField(const QString& name) const {
    for (const auto& f : fields_)
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field& Table::fieldByName(const QString& name) const {
    if (Field* f = findField(name))
        return *f;
    throw EngineError(ErrorKind::FieldMissing, {.table = tableName_, .field = name});
}

// ---------------------------------------------------------------- life cycle

std::vector<Table::OrderField> Table::resolveOrder(const QStringList& names) const {
    std::vector<OrderField> out;
    for (const QString& name : names) {
        const Field& f = fieldByName(name.trimmed());
        if (f.isCalculated())
            throw EngineError(InvalidOperation,
                              QStringLiteral("The calculated field '%1' cannot order %2.")
                                  .arg(f.fieldName(), tableName_));
        // A field named again keeps its first place, so index fields A;B followed by the key B, C
        // give the order A, B, C.
        if (std::none_of(out.begin(), out.end(),
                         [&](const OrderField& o) { return o.field == f.index(); }))
            out.push_back({f.index(), storedIndex_[f.index()], f.dataType()});
    }
    return out;
}

TableFile::Request Table::fileRequest() const {
    return fileRequestFor(resolveOrder(primaryKey_));
}

TableFile::Request Table::fileRequestFor(const std::vector<OrderField>& key) const {
    const QString folder = alias::path(alias_);
    if (!QFileInfo(folder).isDir())
        throw EngineError(ErrorKind::DataFolderMissing,
                          {.table = tableName_, .path = folder, .value = alias_});
    TableFile::Request request;
    request.path = QDir(folder).filePath(tableName_);
    request.readOnly = aliasReadOnlyCause(alias_);
    // Fields go in by stored index and the key is given in stored indexes too, so a key number
    // points into request.fields, not into fields_.
    for (int f : storedFields_)
        request.fields.push_back(fields_[f]->definition());
    for (const OrderField& k : key)
        request.keyFields.push_back(k.stored);
    return request;
}

// Whatever fails on a wrong setup (a field name, the folder, the filter text) throws before file_
// is replaced and state_ changes, so the table stays closed.
void Table::open() {
    if (isActive()) {
        catchUp();
        return;
    }
    key_ = resolveOrder(primaryKey_);
    order_ =
        resolveOrder(indexFieldNames_.split(QLatin1Char(';'), Qt::SkipEmptyParts) + primaryKey_);
    // std::equal gets no end for order_; that works because order_ holds every key field and so is
    // never shorter than key_. Key A, B with index field A gives true; with index field B the
    // order is B, A and the result false.
    keyIsOrderPrefix_ = !key_.empty() && std::equal(key_.begin(), key_.end(), order_.begin(),
                                                    [](const OrderField& a, const OrderField& b) {
                                                        return a.field == b.field;
                                                    });

    TableFile::Request request;
    std::unique_ptr<Store> file;
    if (alias::kind(alias_) == alias::Kind::Server) {
        postgres::ServerTable::Request onServer{
            alias_, tableName_, {}, {}, aliasReadOnlyCause(alias_)};
        for (int f : storedFields_)
            onServer.fields.push_back(fields_[f]->definition());
        for (const OrderField& k : key_)
            onServer.keyFields.push_back(k.stored);
        file = std::make_unique<postgres::ServerTable>(onServer);
    } else {
        request = fileRequestFor(key_);
        file = TableFilesAhead::take(request);
        if (!file)
            file = std::make_unique<TableFile>(request);
    }
    // A file found not writable makes the whole alias read-only from now on.
    if (file->readOnlyCause() != ReadOnlyCause::None &&
        aliasReadOnlyCause(alias_) == ReadOnlyCause::None)
        setAliasReadOnly(alias_, file->readOnlyCause());
    filter_ = compileFilter(filterText_);
    file_ = std::move(file);
    rows_.clear();
    readError_.reset();
    try {
        // The first rows are read now, so a file that cannot be read fails here.
        store_.beginSharing();
        reading_ = file_->readRows(store_, rows_, kRowsPerStep);
    } catch (...) {
        // state_ is still Inactive, so close would return at once; what was read so far is dropped
        // by hand instead.
        file_.reset();
        store_.clear();
        rows_.clear();
        throw;
    }
    filePath_ = request.path;
    calcBuffer_.assign(fields_.size(), QVariant());
    state_ = TableState::Browse;
    modified_ = false;
    if (reading_) {
        startStreaming();
        if (!readWhenUsed_)
            QTimer::singleShot(0, this, &Table::readStep);
    } else {
        finishLoading();
    }
    notifyActive();
}

// Decides whether rows can be shown while they arrive. That takes no filter or master, rows in
// strictly rising order and a usable row count; if one is lacking, streaming_ is false, view_ is
// empty and every wait reads to the end.
void Table::startStreaming() {
    streamBroken_ = false;
    view_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    // A filter or a master link would need every row to know the rows in view.
    streaming_ = !(filtered_ && filter_) && !master_;
    if (!streaming_)
        return;
    // view_ is still empty, so rows out of order here end streaming without setting streamBroken_:
    // no row has been shown that could move.
    takeArrived(0);
    if (!streaming_)
        return;
    std::optional<size_t> count;
    try {
        count = file_->rowsToRead();
    } catch (const EngineError&) {
        // Not counted: every use waits for all the rows, as the last step reports.
    }
    if (!count) {
        streaming_ = false;
        view_.clear();
        return;
    }
    expectedRows_ = int(*count);
    if (expectedRows_ < int(rows_.size())) {
        streaming_ = false;
        view_.clear();
        return;
    }
    // Room for every row at once: growing by doubling would hold two copies at its peak.
    rows_.reserve(size_t(expectedRows_));
    view_.reserve(size_t(expectedRows_));
    current_ = view_.empty() ? -1 : 0;
    eof_ = view_.empty();
    computeCalcFields();
}

// `from` is the row count before the last read. The first comparison reaches one row back, so the
// seam is checked too: with 4000, row 3999 against row 4000. Rows that compare equal also end
// streaming.
void Table::takeArrived(size_t from) {
    if (!streaming_)
        return;
    for (size_t i = std::max<size_t>(from, 1); i < rows_.size(); ++i) {
        if (compareRows(*rows_[i - 1], *rows_[i]) < 0)
            continue;
        // Rows out of their order: the rows shown so far may move once all are sorted.
        streamBroken_ = !view_.empty();
        streaming_ = false;
        view_.clear();
        return;
    }
    // While streaming, view_ equals the first view_.size() entries of rows_, so what lies past
    // that count is new.
    view_.insert(view_.end(), rows_.begin() + qsizetype(view_.size()), rows_.end());
}

// Reads in steps until the wanted row is in view. With 4000 rows in view and row 9000 wanted, full
// steps bring 8000 and then 12000, and reading stops. If a step breaks the order, or a background
// read failed earlier, readRemainingRows takes over.
void Table::readUpTo(int viewIndex) {
    if (streaming_ && !readError_) {
        try {
            while (streaming_ && viewIndex >= int(view_.size())) {
                const size_t before = rows_.size();
                const bool more = file_->readRows(store_, rows_, kRowsPerStep);
                takeArrived(before);
                if (!more) {
                    finishLoading();
                    return;
                }
            }
        } catch (...) {
            // A table that could not be read whole is not used half read.
            close();
            throw;
        }
        if (streaming_)
            return;
    }
    readRemainingRows();
}

// Reads one step and queues the next, so other events get their turn. A step still queued when the
// table was closed or a wait read everything finds reading_ false and does nothing.
void Table::readStep() {
    if (!reading_ || readError_)
        return;
    try {
        const size_t before = rows_.size();
        const bool more = file_->readRows(store_, rows_, kRowsPerStep);
        takeArrived(before);
        if (more) {
            QTimer::singleShot(0, this, &Table::readStep);
            return;
        }
    } catch (const EngineError& error) {
        // Nobody is asking here: the next use of the table reports it.
        readError_ = std::make_unique<EngineError>(error);
        // reading_ stays true, so a later wait for more rows still reaches readRemainingRows,
        // which throws this error and closes the table.
        return;
    }
    finishLoading();
}

void Table::readRemainingRows() {
    try {
        // Thrown inside the try, so the handler below closes the table; a copy, because close
        // frees readError_.
        if (readError_)
            throw EngineError(*readError_);
        const size_t before = rows_.size();
        file_->readRows(store_, rows_);
        takeArrived(before);
    } catch (...) {
        // A table that could not be read whole is not used half read.
        close();
        throw;
    }
    finishLoading();
}

// If 10000 rows are expected and the order breaks after 4000 were in view, shownDiffers is true:
// all rows are sorted, the cursor returns to the first and the sources are told later. If all
// 10000 arrive in order, the cursor stays where it was moved.
void Table::finishLoading() {
    // Rows shown while streaming stay where they were unless rows came out of order
    // or the file held another number of them than it counted.
    const bool shownDiffers = streamBroken_ || (streaming_ && expectedRows_ != int(rows_.size()));
    // Moves among the rows streamed in stay: the rows in view are the same.
    const bool keepCursor = streaming_ && !shownDiffers;
    // The flags are cleared before the view and the calculated fields are worked out: a handler
    // that asks for eof or a row would otherwise start the reading again.
    reading_ = false;
    streaming_ = false;
    streamBroken_ = false;
    store_.endSharing();
    refreshMasterValues();
    if (keepCursor) {
        // Streamed in order, every row in view: the rows and the view are whole already.
        viewChanged();
    } else {
        sortRows(rows_);
        rebuildView();
    }
    if (!keepCursor) {
        current_ = view_.empty() ? -1 : 0;
        bof_ = true;
        eof_ = view_.empty();
        computeCalcFields();
    }
    emit allRowsRead();
    if (shownDiffers) {
        // Told after the call that read the rows (a grid painting a row) has returned.
        QTimer::singleShot(0, this, [this] {
            if (isActive() && !reading_)
                notifyDataSetChanged();
        });
    }
}

void Table::close() {
    if (!isActive())
        return;
    state_ = TableState::Inactive;
    reading_ = false;
    streaming_ = false;
    streamBroken_ = false;
    readError_.reset();
    modified_ = false;
    editBuffer_.clear();
    touched_.clear();
    editRow_ = nullptr;
    // These lists point into store_, so they are emptied before it is.
    view_.clear();
    rows_.clear();
    appended_.clear();
    store_.clear();
    file_.reset();
    attachedRowsReset();
    viewChanged();
    current_ = -1;
    bof_ = eof_ = true;
    notifyActive();
}

void Table::beginBatch() {
    requireActive("beginBatch");
    requireWritable();
    file_->beginBatch();
}

void Table::commitBatch() {
    if (!file_ || !file_->inBatch())
        return;
    try {
        file_->commitBatch();
    } catch (const EngineError&) {
        // The rollback comes before reread, so the reopened table reads its store without the
        // failed batch. The commit's error is then passed on, unless reopening throws one of its
        // own.
        appended_.clear();
        file_->rollbackBatch();
        reread();
        throw;
    }
    takeInAppended();
}

void Table::rollbackBatch() {
    if (!file_ || !file_->inBatch())
        return;
    appended_.clear();
    file_->rollbackBatch();
    reread();
}

void Table::reread() {
    close();
    open();
}

// rows_ is replaced only after reading and sorting, so a failed read leaves it as it was. Its
// pointers lead into `store`, which the caller must keep alive.
void Table::loadRows(RowStore& store) {
    std::vector<Row*> rows;
    store.beginSharing();
    file_->readRows(store, rows);
    store.endSharing();
    sortRows(rows);
    rows_ = std::move(rows);
}

void Table::sortRows(std::vector<Row*>& rows) const {
    // A file's storage order is mostly its key order already.
    const auto less = [this](const Row* a, const Row* b) { return compareRows(*a, *b) < 0; };
    if (!std::is_sorted(rows.begin(), rows.end(), less))
        std::sort(rows.begin(), rows.end(), less);
}

void Table::rereadAllRows() {
    const qint64 currentId =
        current_ >= 0 && current_ < int(view_.size()) ? view_[current_]->rowid : -1;
    const qint64 editId = editRow_ ? editRow_->rowid : -1;
    // Into a fresh store, so the rows read before do not stay in memory beside them.
    RowStore fresh;
    loadRows(fresh);
    store_ = std::move(fresh);
    attachedRowsReset();
    const auto byId = [](const std::vector<Row*>& rows, qint64 id) {
        return std::find_if(rows.begin(), rows.end(),
                            [id](const Row* r) { return r->rowid == id; });
    };
    if (editRow_) {
        const auto it = byId(rows_, editId);
        editRow_ = it == rows_.end() ? nullptr : *it;
    }
    rebuildView();
    const auto it = byId(view_, currentId);
    // If the current row is gone, the cursor keeps its index as far as the view reaches: 7 with 5
    // rows left becomes 4, and an empty view gives -1.
    current_ = it != view_.end() ? int(it - view_.begin())
                                 : std::min(std::max(current_, 0), int(view_.size()) - 1);
    computeCalcFields();
    notifyDataSetChanged();
}

void Table::requireActive(const char* operation) const {
    if (!isActive())
        throw EngineError(ErrorKind::NotOpen,
                          {.table = tableName_, .detail = QLatin1String(operation)});
}

ReadOnlyCause Table::readOnlyCause() const {
    const ReadOnlyCause own = file_ ? file_->readOnlyCause() : ReadOnlyCause::None;
    return own != ReadOnlyCause::None ? own : aliasReadOnlyCause(alias_);
}

void Table::requireWritable() const {
    if (const ReadOnlyCause cause = readOnlyCause(); cause != ReadOnlyCause::None)
        throw EngineError(ErrorKind::ReadOnly, {.table = tableName_, .cause = cause});
}

void Table::setState(TableState state) {
    if (state_ == state)
        return;
    state_ = state;
    notifyStateChanged();
}

// ---------------------------------------------------------------- navigation

int Table::recNo() const {
    awaitRow(-1);
    return state_ == TableState::Insert ? insertPos_ : current_;
}

void Table::setCurrent(int index) {
    const bool moved = index != current_;
    current_ = index;
    if (moved)
        afterMove();
}

// Tells the sources even when the index was 0 already, since another row may stand there now;
// setCurrent would stay silent.
void Table::restartAtFirst() {
    rebuildView();
    current_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    computeCalcFields();
    notifyDataSetChanged();
}

void Table::afterMove() {
    computeCalcFields();
    notifyRecordMoved();
}

// The wait comes before the check, so a failed read reports its own error, not that the table is
// closed. While streaming, it needs no further rows.
void Table::first() {
    awaitRow(-1);
    requireActive("move to the first row");
    checkBrowseMode();
    setCurrent(viewSize() == 0 ? -1 : 0);
    bof_ = true;
    eof_ = viewSize() == 0;
}

void Table::last() {
    awaitRows();
    requireActive("move to the last row");
    checkBrowseMode();
    setCurrent(int(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
}

// On the last row only eof_ changes: with three rows, a call at index 2 leaves current_ at 2.
void Table::next() {
    awaitRow(current_ + 1);
    requireActive("move to the next row");
    checkBrowseMode();
    if (current_ + 1 < int(view_.size())) {
        setCurrent(current_ + 1);
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
}

void Table::prior() {
    awaitRow(-1);
    requireActive("move to the previous row");
    checkBrowseMode();
    if (current_ > 0) {
        setCurrent(current_ - 1);
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

void Table::moveBy(int distance) {
    // The lower bound is -1 because an empty view makes the upper bound -1, and std::clamp needs
    // its bounds in order.
    awaitRow(int(std::clamp<long>(long(current_) + distance, -1, viewSize() - 1)));
    requireActive("move");
    checkBrowseMode();
    if (viewSize() == 0) {
        bof_ = eof_ = true;
        return;
    }
    const long target = long(current_) + distance;
    // While streaming, the rows up to the target are read already.
    const int last = viewSize() - 1;
    setCurrent(int(std::clamp<long>(target, 0, last)));
    // The flags mean the move went past an end, not that it stopped there. With 5 rows and the
    // cursor at 3, moving by 4 stops at 4 and sets eof_; moving by 1 stops there without it.
    bof_ = target < 0;
    eof_ = target > last;
}

void Table::moveToRow(int row) {
    awaitRow(-1);
    requireActive("move");
    if (isPendingRow(row))
        return;
    if (row < 0 || row >= rowCount())
        return;
    // Rows after a pending insert are displayed one place further on than in view_: with the
    // insert at 2, display row 5 is view index 4.
    const int viewIndex = (state_ == TableState::Insert && row > insertPos_) ? row - 1 : row;
    awaitRow(viewIndex);
    if (viewIndex >= int(view_.size()))
        return; // the file held fewer rows than it counted
    // The row is remembered instead of its index, which a post in checkBrowseMode may shift. If it
    // has left the view afterwards, the cursor stays.
    Row* target = view_[viewIndex];
    checkBrowseMode();
    const int index = viewIndexOf(target);
    if (index < 0)
        return;
    setCurrent(index);
    bof_ = eof_ = false;
}

// ---------------------------------------------------------------- searching

bool Table::locate(const QString& fieldName, const QVariant& value, LocateOptions options) {
    awaitRows();
    requireActive("locate");
    const Field& field = fieldByName(fieldName);
    checkBrowseMode();
    const int stored = storedIndex_[field.index()];
    QVariant canonical;
    // A calculated field, or a value that does not fit the field's type, counts as not found and
    // is no error; a pending change is settled all the same.
    if (stored < 0 || convert::fromApi(field.dataType(), value, canonical) != convert::Fit::Fits)
        return false;

    int found = -1;
    if (isTextType(field.dataType())) {
        const QString wanted = canonical.toString();
        const QByteArray wantedUtf8 = wanted.toUtf8();
        // An exact match compares stored UTF-8 bytes, so no row is decoded; with either option
        // set, each row's text becomes a QString first.
        const bool exact = !options.caseInsensitive && !options.partialKey;
        for (int i = 0; i < int(view_.size()) && found < 0; ++i) {
            const QByteArrayView raw = record::raw(view_[i]->data(), stored);
            if (exact) {
                if (raw == QByteArrayView(wantedUtf8))
                    found = i;
                continue;
            }
            const QString text = QString::fromUtf8(raw);
            const Qt::CaseSensitivity cs =
                options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
            if (options.partialKey ? text.startsWith(wanted, cs) : text.compare(wanted, cs) == 0)
                found = i;
        }
    } else {
        // The value is packed once as a row of one field and its bytes are compared with each
        // row's. The options have no effect here.
        const QByteArray probe = record::encode({field.dataType()}, {canonical});
        const QByteArrayView wanted = record::raw(probe, 0);
        for (int i = 0; i < int(view_.size()) && found < 0; ++i)
            if (record::raw(view_[i]->data(), stored) == wanted)
                found = i;
    }
    if (found < 0)
        return false;
    setCurrent(found);
    bof_ = eof_ = false;
    return true;
}

Bookmark Table::bookmark() const {
    awaitRows();
    // While editing, editRow_ names the row, as currentRow gives one only while browsing. During
    // an insert no stored row is current, so the bookmark is not valid.
    if (state_ == TableState::Edit)
        return {editRow_ ? editRow_->rowid : -1};
    if (const Row* row = currentRow())
        return {row->rowid};
    return {};
}

bool Table::bookmarkValid(const Bookmark& mark) const {
    awaitRows();
    return mark.isValid() && std::any_of(view_.begin(), view_.end(),
                                         [&](const Row* r) { return r->rowid == mark.rowid; });
}

void Table::gotoBookmark(const Bookmark& mark) {
    awaitRows();
    requireActive("go to a bookmark");
    checkBrowseMode();
    const auto it = std::find_if(view_.begin(), view_.end(),
                                 [&](const Row* r) { return r->rowid == mark.rowid; });
    if (!mark.isValid() || it == view_.end())
        throw EngineError(ErrorKind::RecordNotFound, {.table = tableName_});
    setCurrent(int(it - view_.begin()));
    bof_ = eof_ = false;
}

// ---------------------------------------------------------------- filter

std::unique_ptr<Filter> Table::compileFilter(const QString& expression) const {
    // A blank expression gives a null filter, which startStreaming takes as no filter even with
    // filtered_ on.
    if (expression.trimmed().isEmpty())
        return {};
    std::vector<Filter::Column> columns;
    for (const auto& f : fields_)
        columns.push_back({f->fieldName(), f->dataType(), storedIndex_[f->index()]});
    return Filter::compile(expression, columns);
}

void Table::setFilter(const QString& expression) {
    awaitRows();
    if (!isActive()) {
        filterText_ = expression;
        filtered_ = true;
        return;
    }
    checkBrowseMode();
    // Compiled before anything is assigned, so an expression that throws leaves the old filter in
    // force.
    std::unique_ptr<Filter> compiled = compileFilter(expression);
    filterText_ = expression;
    filter_ = std::move(compiled);
    filtered_ = true;
    restartAtFirst();
}

void Table::setFiltered(bool on) {
    // Asked for what holds already, it changes nothing and need not wait for the rows.
    if (on == filtered_)
        return;
    // Streaming relies on every row being in view, so all rows are read before filtered_ changes.
    awaitRows();
    if (isActive())
        checkBrowseMode();
    filtered_ = on;
    if (isActive())
        restartAtFirst();
}

// ---------------------------------------------------------------- freezing

void Table::disableControls() {
    ++disableCount_;
}

void Table::enableControls() {
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0) {
        // After two calls of disableControls, the first enableControls leaves the count at 1 and
        // tells nobody; the second gets here, and the sources hear once of the state and the rows.
        notifyStateChanged();
        notifyDataSetChanged();
    }
}

// ---------------------------------------------------------------- notifications

// A source may leave the table while it is told; it is told from a copy, kept on
// the stack for the few sources a table has.
Table::SourceList Table::sourcesSnapshot() const {
    return SourceList(sources_.begin(), sources_.end());
}

void Table::notifyActive() {
    for (DataSource* s : sourcesSnapshot())
        s->notifyActive(controlsDisabled());
}

void Table::notifyDataSetChanged() {
    for (DataSource* s : sourcesSnapshot())
        s->notifyDataSetChanged(controlsDisabled());
}

void Table::notifyRecordMoved() {
    for (DataSource* s : sourcesSnapshot())
        s->notifyRecordMoved(controlsDisabled());
}

void Table::notifyRecordChanged(Field* field) {
    for (DataSource* s : sourcesSnapshot())
        s->notifyRecordChanged(field, controlsDisabled());
}

void Table::notifyStateChanged() {
    for (DataSource* s : sourcesSnapshot())
        s->notifyStateChanged(controlsDisabled());
}

void Table::notifyUpdateData() {
    for (DataSource* s : sourcesSnapshot())
        s->notifyUpdateData();
}

} // namespace db
