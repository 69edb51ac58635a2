/*
 * Turns a list of entries into the bytes of a zip archive without touching the disk. Build opens
 * an archive on a growable memory source, adds the entries in list order, lets zip_close write the
 * result and then reads it back from the same source. Entry data is parked in the static list kept
 * until that is done, so calls to Build must not overlap.
 */
#pragma once

#include "platform/net/Bytes.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <list>
#include <vector>

// Builds a zip archive in memory with libzip, entry by entry, for unpack tests.
class ZipBuilder {
public:
    struct Entry {
        std::string name;
        std::string data;
        bool symlink = false;   // a Unix link entry whose data is the link target
        bool directory = false;
    };

    static platform::net::Bytes Build(const std::vector<Entry>& entries) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
        // The archive takes over one reference to the source and drops it in zip_close; this extra
        // one keeps the buffer alive for reading and is released by zip_source_free.
        zip_source_keep(buffer);
        zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
        if (!archive) {
            throw std::runtime_error("cannot build a zip");
        }
        for (const Entry& entry : entries) {
            zip_int64_t index;
            if (entry.directory) {
                index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW);
            } else {
                // libzip copies nothing here: the data must outlive zip_close, so it is kept.
                kept.push_back(entry.data);
                zip_source_t* data = zip_source_buffer(archive, kept.back().data(), kept.back().size(), 0);
                index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
            }
            if (index < 0) {
                throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
            }
            if (entry.symlink) {
                // Unix keeps the file mode in the upper 16 bits of the external attributes:
                // S_IFLNK | 0777 is 0xA1FF, which becomes 0xA1FF0000. The cast comes first because
                // the shifted value does not fit a signed 32-bit int.
                zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
            }
        }
        if (zip_close(archive) != 0) {
            throw std::runtime_error("cannot close the zip");
        }
        zip_stat_t stat;
        zip_source_stat(buffer, &stat);
        platform::net::Bytes bytes(stat.size);
        zip_source_open(buffer);
        zip_source_read(buffer, bytes.data(), stat.size);
        zip_source_close(buffer);
        zip_source_free(buffer);
        kept.clear();
        return bytes;
    }

private:
    // A list never moves its elements, so the data pointers given to libzip stay valid while more
    // entries are added.
    static inline std::list<std::string> kept;
};
