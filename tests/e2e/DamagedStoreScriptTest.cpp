// A damaged backend store at start: the app stops before anything writes to it and says on
// standard error what is wrong and how to recover; the file stays exactly as it was.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Read in binary and whole, so that comparing two results compares the files byte for byte.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DamagedStoreScriptTest : public ::testing::Test {
protected:
    // The member initialisers below have run by the time this body does, so data already holds its
    // path.
    DamagedStoreScriptTest() { std::filesystem::remove_all(data); }
    ~DamagedStoreScriptTest() override { std::filesystem::remove_all(data); }

    std::filesystem::path data = std::filesystem::temp_directory_path() / ("damaged-e2e-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "damaged-e2e";
};

} // namespace

TEST_F(DamagedStoreScriptTest, ATruncatedStoreStopsTheStartWithTheWayToRecoverAndStaysAsItWas) {
    { backend::EmbeddedBackend store(e2e::BackendOptions(data)); }
    const auto file = data / "backend" / backend::EmbeddedBackend::DATABASE_FILE;
    // The store above was confined to its own block, so it is closed before its file is cut to
    // half its length.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    // Taken after the damage: the app has to leave the damaged bytes alone, not bring back the
    // good ones.
    const std::string before = Bytes(file);

    e2e::Played run = e2e::Play("login_new_device.txt", data, shots);

    // This script is an ordinary login, and the start ends with 1; the scripts of the test below
    // run to their end on a damaged store and give 0.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(file.string() + " is damaged"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("backend-admin --data " + data.string() + " recover"), std::string::npos) << run.output;
    EXPECT_EQ(Bytes(file), before) << "written over";
}

TEST_F(DamagedStoreScriptTest, TheWindowSaysWhatIsWrongAndHowToRecoverAndNothingIsWritten) {
    struct Case {
        const char* what;
        const char* script;
        // A plain function pointer, so the lambdas in the table cannot capture anything; the file
        // comes in as the argument.
        void (*damage)(const std::filesystem::path& file);
        // Joined directly to the file's path when searched for, hence the leading space in each
        // text.
        const char* said;   // on standard error
    };
    const Case cases[] = {
        {"a header written over", "startup_damaged_store.txt",
         [](const std::filesystem::path& file) {
             // Opening for both reading and writing keeps the existing content; with out alone the
             // file would be emptied, which is the other case. Only the first 16 bytes change and
             // the length stays.
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             out.write("not a database!!", 16);
         },
         " is damaged"},
        {"emptied after it held accounts", "startup_emptied_store.txt",
         [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }, " held data before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left a damaged store in this folder, and registering has to begin on a
        // new one.
        std::filesystem::remove_all(data);
        // Gives the store an account to lose, which the emptied case needs for its "held data
        // before" message. The call uninstalls its backend before it returns, so the damage is
        // done to a file that this process no longer uses.
        e2e::RegisterAccount(data, "ploy.e2e@example.com", "pass1234");
        const auto file = data / "backend" / backend::EmbeddedBackend::DATABASE_FILE;
        c.damage(file);
        const std::string before = Bytes(file);

        e2e::Played run = e2e::Play(c.script, data, shots);

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(file.string() + c.said), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("backend-admin --data " + data.string() + " backup FILE"), std::string::npos);
        EXPECT_EQ(Bytes(file), before) << "written over";
    }
}
