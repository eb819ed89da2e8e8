#pragma once

#include "table_file.h"

#include <memory>
#include <vector>

namespace db {

// Table files opened ahead of their tables, on a thread of the program's start-up
// while another does other work. A table whose open asks for one of them
// exactly as it was opened takes it over instead of opening the file itself. A file
// that could not be opened ahead is opened again by its table, which so meets the
// same error in the same place as without this.
//
// One at a time. It may be made on another thread than the one that opens the
// tables, which takes it over once that thread has ended or been waited for; making
// it only opens files and touches nothing else of the engine.
class TableFilesAhead {
public:
    // Opens the files, in the order given.
    explicit TableFilesAhead(std::vector<TableFile::Request> requests);
    // Closes the files no table took.
    ~TableFilesAhead();
    TableFilesAhead(const TableFilesAhead&) = delete;
    TableFilesAhead& operator=(const TableFilesAhead&) = delete;

    // The file opened ahead for exactly this request; nullptr when there is none or
    // it failed to open.
    static std::unique_ptr<TableFile> take(const TableFile::Request& request);

    // How many of the files asked for no table has taken yet.
    size_t untaken() const;

private:
    struct Ahead {
        TableFile::Request request;
        std::unique_ptr<TableFile> file; // null once taken, or when it failed to open
        bool taken = false;
    };

    std::vector<Ahead> files_;
};

} // namespace db
