/*
 * Passes the events of a table on to the links bound to it. A source enters itself in the table's
 * list and a link in the source's list; the setters and destructors keep both ends of these
 * pointers in step. The links are told of an event before the signal for it goes out.
 */
#include "data_source.h"

#include "table.h"

#include <QVarLengthArray>
#include <algorithm>

namespace db {

DataLink::~DataLink() {
    setDataSource(nullptr);
}

void DataLink::setDataSource(DataSource* source) {
    if (source == source_)
        return;
    if (source_)
        source_->removeLink(this);
    // Must be set before addLink(), which calls activeChanged() at once: the link then already
    // finds its new table through table().
    source_ = source;
    if (source_)
        source_->addLink(this);
}

Table* DataLink::table() const {
    return source_ ? source_->dataSet() : nullptr;
}

bool DataLink::active() const {
    return table() && table()->isActive();
}

DataSource::DataSource(QObject* parent)
    : QObject(parent) {}

DataSource::~DataSource() {
    // Clearing the table first lets the links hear of it while they can still reach the source.
    // Their pointers are cleared afterwards, so a link that outlives the source does not call back
    // into it.
    setDataSet(nullptr);
    for (DataLink* link : links_)
        link->source_ = nullptr;
}

void DataSource::setDataSet(Table* table) {
    if (table == table_)
        return;
    if (table_) {
        auto& list = table_->sources_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    table_ = table;
    if (table_)
        table_->sources_.push_back(this);
    // Sent as not frozen, so every link learns of the new table.
    notifyActive(false);
}

void DataSource::edit() {
    // In any other state, such as an insert under way, nothing happens.
    if (table_ && table_->state() == TableState::Browse)
        table_->edit();
}

void DataSource::addLink(DataLink* link) {
    links_.push_back(link);
    link->activeChanged();
}

void DataSource::removeLink(DataLink* link) {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

namespace {

// A link may detach itself, or others, while being told; walk a copy and skip
// links that have left. While the controls are frozen only the links that follow
// anyway are told, and a scan that moves through many rows finds none: then
// nothing is copied.
template <typename Call>
void tellLinks(const std::vector<DataLink*>& links, bool frozen, Call call) {
    QVarLengthArray<DataLink*, 16> snapshot;
    for (DataLink* link : links)
        if (!frozen || link->followsWhileFrozen())
            snapshot.append(link);
    for (DataLink* link : snapshot)
        if (std::find(links.begin(), links.end(), link) != links.end())
            call(link);
}

} // namespace

void DataSource::notifyActive(bool frozen) {
    tellLinks(links_, frozen, [](DataLink* l) { l->activeChanged(); });
    if (!frozen)
        emit dataChanged(nullptr);
}

void DataSource::notifyDataSetChanged(bool frozen) {
    tellLinks(links_, frozen, [](DataLink* l) { l->dataSetChanged(); });
    if (!frozen)
        emit dataChanged(nullptr);
}

void DataSource::notifyRecordMoved(bool frozen) {
    tellLinks(links_, frozen, [](DataLink* l) { l->recordMoved(); });
    if (!frozen)
        emit dataChanged(nullptr);
}

void DataSource::notifyRecordChanged(Field* field, bool frozen) {
    tellLinks(links_, frozen, [field](DataLink* l) { l->recordChanged(field); });
    if (!frozen)
        emit dataChanged(field);
}

void DataSource::notifyStateChanged(bool frozen) {
    tellLinks(links_, frozen, [](DataLink* l) { l->stateChanged(); });
    if (!frozen)
        emit stateChanged();
}

void DataSource::notifyUpdateData() {
    // Freezing does not hold this back, since pending text must reach the fields before the post.
    // An exception leaves the loop, and the links after it are not asked.
    tellLinks(links_, false, [](DataLink* l) { l->updateData(); });
}

} // namespace db
