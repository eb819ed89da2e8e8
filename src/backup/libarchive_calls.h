/*
 * Lists the libarchive functions once and turns the list into a table of function pointers that is
 * filled at run time. LibArchive expands the list into one pointer member per name, and load()
 * expands it again into one dlsym() lookup per name, so a name added here gets both. libArchive()
 * loads on its first call and returns the same table afterwards. If the library or a function was
 * not found, the reason is stored and thrown again at every later call, without another attempt to
 * load.
 */
#pragma once

#include <archive.h>
#include <archive_entry.h>

namespace backup {

// The libarchive functions the zip files use.
#define VERDALO_LIBARCHIVE_FUNCTIONS(X)                                                            \
    X(archive_error_string)                                                                        \
    X(archive_entry_filetype)                                                                      \
    X(archive_entry_free)                                                                          \
    X(archive_entry_hardlink)                                                                      \
    X(archive_entry_new)                                                                           \
    X(archive_entry_pathname_utf8)                                                                 \
    X(archive_entry_set_filetype)                                                                  \
    X(archive_entry_set_mtime)                                                                     \
    X(archive_entry_set_pathname_utf8)                                                             \
    X(archive_entry_set_perm)                                                                      \
    X(archive_entry_set_size)                                                                      \
    X(archive_entry_size)                                                                          \
    X(archive_entry_size_is_set)                                                                   \
    X(archive_entry_symlink)                                                                       \
    X(archive_read_data_block)                                                                     \
    X(archive_read_free)                                                                           \
    X(archive_read_new)                                                                            \
    X(archive_read_next_header)                                                                    \
    X(archive_read_open_filename)                                                                  \
    X(archive_read_support_format_zip_seekable)                                                    \
    X(archive_write_close)                                                                         \
    X(archive_write_data)                                                                          \
    X(archive_write_free)                                                                          \
    X(archive_write_header)                                                                        \
    X(archive_write_new)                                                                           \
    X(archive_write_open2)                                                                         \
    X(archive_write_set_bytes_in_last_block)                                                       \
    X(archive_write_set_bytes_per_block)                                                           \
    X(archive_write_set_format_zip)                                                                \
    X(archive_write_set_options)                                                                   \
    X(archive_write_zip_set_compression_deflate)                                                   \
    X(archive_write_zip_set_compression_store)

// libarchive, loaded the first time a zip file is read or written: most starts of
// the program never make or restore a backup, and need not load it and the
// libraries behind it.
struct LibArchive {
// The type comes from the declaration in the libarchive headers, so a call through the pointer is
// checked like a direct call. decltype does not evaluate its operand, so this alone does not
// require linking with the library. The leading :: names the global function, not the member that
// bears the same name: archive_read_new becomes a member archive_read_new with the type of
// &::archive_read_new.
#define VERDALO_LIBARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
    // The macro supplies the semicolon after each member, so the list needs no separators. A
    // lookup that fails leaves its pointer null but also sets the problem text, and libArchive()
    // then throws instead of handing out the table.
    VERDALO_LIBARCHIVE_FUNCTIONS(VERDALO_LIBARCHIVE_POINTER)
#undef VERDALO_LIBARCHIVE_POINTER
};

// The loaded library; throws backup::Failure, saying why, when it cannot be loaded.
const LibArchive& libArchive();

} // namespace backup
