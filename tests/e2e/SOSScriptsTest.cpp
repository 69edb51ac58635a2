// The SOS section as a person in trouble meets it in the app, from the top bar through the
// personal-data gate to each way of getting help, with the records it leaves in the backend.
// Pictures land in shots/sos-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path SHOTS = std::filesystem::current_path() / "shots" / "sos-app";

bool Shot(const std::string& name) { return std::filesystem::exists(SHOTS / (name + ".png")); }

TEST(SOSScriptsTest, FromTheGateThroughTheTopicsToTheContactMeLaterForm) {
    const auto data = e2e::FreshData("sos-e2e");
    const std::string uid = e2e::RegisterAccount(data, "ploy.sos@example.com", "pass1234");
    e2e::Played run = e2e::Play("sos_help.txt", data, SHOTS);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"sos_data_gate", "sos_topics", "sos_countdown", "sos_method_choice",
                             "sos_contact_later_form", "sos_contact_later_success"}) {
        EXPECT_TRUE(Shot(shot)) << shot << "\n" << run.output;
    }

    backend::EmbeddedBackend store(e2e::BackendOptions(data));
    auto user = store.Store().Get("users/" + uid);
    ASSERT_TRUE(user.Exists());
    EXPECT_EQ(user.Get("citizenID").AsString(), "1101700203450") << "the gate's write reached the record";
    // The cancelled countdown stored nothing; the messenger tap and the form one record each, and
    // the form's request waits in the outbox as its notice e-mail.
    auto records = store.Store().List("sos");
    EXPECT_EQ(records.size(), 2u);
    bool formStored = false;
    for (const auto& record : records) {
        for (const auto& [field, value] : record.Fields()) {
            formStored |= value.IsString() && value.AsString().find("การสอบ") != std::string::npos;
        }
    }
    EXPECT_TRUE(formStored) << "the form's story is in a record";
    EXPECT_FALSE(store.GetOutbox().List().empty());
    std::filesystem::remove_all(data);
}

} // namespace
