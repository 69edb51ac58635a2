#pragma once

#include "backend/store/DocumentStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace backend::config {

// Writes the content documents of <seedFolder>/*.json (all but remote_config.json, in file-name
// order) into the store in one transaction, and records that it did in table seed_state, so a
// first start seeds once and later starts leave the operators' edits alone.
class ContentSeeder {
public:
    static constexpr const char* REMOTE_CONFIG_FILE = "remote_config.json";

    ContentSeeder(store::DocumentStore& store, std::filesystem::path seedFolder);

    // Seeds when the marker is absent; true when it seeded.
    bool SeedIfNeeded();
    // Seeds again on demand: every seeded document is replaced by its seed form; other documents
    // stay. Returns how many documents were written. All files are read before anything is
    // written, so a bad file changes nothing (std::runtime_error).
    int Seed();
    bool IsSeeded();

private:
    int SeedInTransaction(bool onlyWhenUnseeded);

    store::DocumentStore& store;
    std::filesystem::path seedFolder;
};

} // namespace backend::config
