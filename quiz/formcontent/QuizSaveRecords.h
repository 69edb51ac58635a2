#pragma once

#include "platform/rx/Factories.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// What the quiz families' repositories do alike with the user's saves.
namespace quiz::QuizSaveRecords {

// One save per key: an unfinished one before a finished one, then the newest; the rest dropped.
template <class Save>
std::vector<std::shared_ptr<Save>> OnePerKey(std::vector<Save> saves, std::string Save::*key) {
    std::stable_sort(saves.begin(), saves.end(), [](const Save& a, const Save& b) {
        if (a.isDone != b.isDone) return !a.isDone;
        return a.createDate > b.createDate;
    });
    std::vector<std::shared_ptr<Save>> kept;
    std::set<std::string> seen;
    for (Save& save : saves) {
        if (seen.insert(save.*key).second) kept.push_back(std::make_shared<Save>(std::move(save)));
    }
    return kept;
}

// Writes save through the service's new-document or replace call (by whether it has an id yet)
// and gives the record back with the id written; none fails with missing.
template <class Save, class Service>
platform::rx::Observable<std::shared_ptr<Save>>
Write(std::shared_ptr<Save> save, const Service& service,
      platform::rx::Observable<std::string> (Service::*create)(const Save&) const,
      platform::rx::Observable<std::string> (Service::*replace)(const Save&) const, const char* missing) {
    if (!save) return platform::rx::Throw<std::shared_ptr<Save>>(std::invalid_argument(missing));
    auto write = save->UID.empty() ? (service.*create)(*save) : (service.*replace)(*save);
    // The id goes into the record on the main thread, where the screens read it.
    return write.ObserveOnMainThread().Select([save](const std::string& id) {
        save->UID = id;
        return save;
    });
}

} // namespace quiz::QuizSaveRecords
