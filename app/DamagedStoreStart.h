#pragma once

namespace backend::store {
class DamagedStoreError;
}
namespace platform::runtime {
class Runtime;
}

namespace app {

// A start on a backend store that cannot be used: the store stays as it was found, standard
// error gets the operator's account of it, and the boot scene becomes a screen that says in Thai
// what is wrong and which admin commands recover or put back the data, with a button that quits.
class DamagedStoreStart {
public:
    static constexpr const char* DAMAGED_TITLE_KEY = "store_damaged_title";
    static constexpr const char* DAMAGED_MESSAGE_KEY = "store_damaged_desc";
    static constexpr const char* EMPTIED_TITLE_KEY = "store_emptied_title";
    static constexpr const char* EMPTIED_MESSAGE_KEY = "store_emptied_desc";
    static constexpr const char* QUIT_KEY = "store_problem_quit_button";

    static void Register(platform::runtime::Runtime& runtime, const backend::store::DamagedStoreError& error);
};

} // namespace app
