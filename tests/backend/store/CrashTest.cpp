/*
 * Kills a writing process and checks what a reopened store still holds. The parent forks, follows
 * the child's progress through the pipe, kills it, drains the pipe and then reads back each
 * document up to the last number received. The child must be dead and reaped before the file is
 * opened again.
 */
#include "TempFolder.h"

#include "backend/store/DocumentStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using backend::store::Database;
using backend::store::DocumentStore;
using backend::store::Transaction;
using platform::backend::Value;

// A child writes documents and reports each one on a pipe only after its commit returned;
// SIGKILL in the middle must leave every reported write in a sound file.
TEST(CrashTest, AcknowledgedWritesSurviveSigkill) {
    TempFolder folder;
    // The schema is made and the database closed before the fork, because an SQLite connection
    // must not be carried into a child process.
    const auto file = folder.Path() / "backend.db";
    { Database create(file); DocumentStore schema(create); }

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        try {
            Database db(file);
            DocumentStore store(db);
            const std::string payload(2000, 'x');
            for (std::int32_t i = 0;; ++i) {
                store.RunTransaction([&](Transaction& t) {
                    t.Set("crash/doc" + std::to_string(i), {{"i", i}, {"payload", payload}});
                    t.Merge("crash/counter", {{"last", i}});
                });
                // A write this small to a pipe is atomic, so the parent never reads half a number.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(2);
            }
        } catch (...) {
            ::_exit(3);
        }
    }
    ::close(pipeFds[1]);
    // The parent's write end is closed by now; otherwise the draining loop below would block
    // instead of reaching end of file.
    std::int32_t acknowledged = -1;
    // Numbers start at 0, so this ends after 301 of them.
    for (std::int32_t value = 0; acknowledged < 300;) {
        ASSERT_EQ(::read(pipeFds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
        acknowledged = value;
    }
    ::kill(child, SIGKILL);
    // Acknowledgements already in the pipe were committed too.
    for (std::int32_t value = 0; ::read(pipeFds[0], &value, sizeof value) == sizeof value;) acknowledged = value;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << status;

    Database db(file);
    EXPECT_EQ(db.IntegrityCheck(), "ok");
    DocumentStore store(db);
    for (std::int32_t i = 0; i <= acknowledged; ++i) {
        auto doc = store.Get("crash/doc" + std::to_string(i));
        ASSERT_TRUE(doc.Exists()) << "acknowledged write " << i << " lost";
        ASSERT_EQ(doc.Get("i"), Value(i));
        ASSERT_EQ(doc.Get("payload").AsString().size(), 2000u) << "torn document " << i;
    }
    // The kill may fall between a commit and its report, so the counter can be ahead of the last
    // acknowledged number.
    EXPECT_GE(store.Get("crash/counter").Get("last").AsInt(), acknowledged);
}
