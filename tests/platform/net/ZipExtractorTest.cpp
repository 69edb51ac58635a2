/*
 * Unpacks archives made by ZipBuilder into a temporary folder and checks both the returned names
 * and what is really on disk. The fixture creates root/data but not the package folder, so its
 * presence or absence afterwards is the extractor's doing. Tree lists everything under root, which
 * exposes files written outside the package as well as leftovers of a failed run. The cases cover
 * escaping names, links, size limits, broken and empty archives, order and non-ASCII names.
 */
#include "ZipBuilder.h"
#include "platform/net/ZipExtractor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using platform::net::ZipError;
using platform::net::ZipExtractor;
using platform::net::ZipLimits;

namespace {

class ZipExtractorTest : public ::testing::Test {
protected:
    ZipExtractorTest() {
        root = fs::temp_directory_path() / ("zip-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "data");
        package = root / "data" / "pack.zip0123";
    }
    ~ZipExtractorTest() override { fs::remove_all(root); }

    // Every path under root, relative, so a test can see that nothing else was written.
    std::vector<std::string> Tree() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            found.push_back(fs::relative(entry.path(), root).string());
        }
        // Directory iteration has no defined order, so the list is sorted to compare with a fixed
        // one.
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path root;
    fs::path package;
};

TEST_F(ZipExtractorTest, EntriesThatLeaveTheFolderAreSkippedAndNothingIsWrittenOutside) {
    struct Case {
        std::string name;
        bool kept;
    };
    // What counts is where a name ends up, not whether it contains "..". In "a/../ok.png" the path
    // goes down one and up one and stays in the package, while "a/../../x.png" goes up once more
    // and leaves it.
    const std::vector<Case> cases = {
        {"../x.png", false}, {"/abs.png", false},  {"a/../../x.png", false}, {"a/../../../etc/y.png", false},
        {"..", false},       {"a/../ok.png", true}, {"./2.png", true},        {"sub/3.png", true},
    };
    std::vector<ZipBuilder::Entry> entries;
    for (const Case& c : cases) {
        entries.push_back({c.name, "data of " + c.name});
    }
    std::vector<std::string> written = ZipExtractor::Extract(package.string(), ZipBuilder::Build(entries));
    // The result holds the names as the archive spells them, whereas the tree below shows the
    // resolved paths: "a/../ok.png" is written as "ok.png" and no folder "a" appears.
    EXPECT_EQ(written, (std::vector<std::string>{"a/../ok.png", "./2.png", "sub/3.png"}));
    EXPECT_EQ(Tree(), (std::vector<std::string>{"data", "data/pack.zip0123", "data/pack.zip0123/2.png",
                                                "data/pack.zip0123/ok.png",
                                                "data/pack.zip0123/sub", "data/pack.zip0123/sub/3.png"}));
    for (const Case& c : cases) {
        EXPECT_EQ(ZipExtractor::IsSafeEntryName(c.name), c.kept) << c.name;
    }
}

TEST_F(ZipExtractorTest, LinkEntriesAreNeitherCreatedNorFollowed) {
    fs::create_directories(root / "outside");
    // The third entry's path runs through the link before it. Had the link been created, "2.png"
    // would be written into "outside".
    auto bytes = ZipBuilder::Build({{"1.png", "one"},
                                    {"link", (root / "outside").string(), true},
                                    {"link/2.png", "through the link"},
                                    {"3.png", "three"}});
    std::vector<std::string> written = ZipExtractor::Extract(package.string(), bytes);
    // "link/2.png" lands in a real folder "link" inside the package, never in "outside".
    EXPECT_EQ(written, (std::vector<std::string>{"1.png", "link/2.png", "3.png"}));
    EXPECT_FALSE(fs::is_symlink(package / "link"));
    EXPECT_TRUE(fs::is_empty(root / "outside"));
}

TEST_F(ZipExtractorTest, AnOversizedEntryFailsTheWholePackageAndLeavesNothing) {
    ZipLimits limits;
    limits.maxEntryBytes = 1000;
    // The first entry is within the limit of 1000 bytes and comes before the one of 5000, so this
    // also shows that files already accepted do not survive the failure.
    auto bytes = ZipBuilder::Build({{"1.png", "small"}, {"2.png", std::string(5000, 'x')}});
    EXPECT_THROW(ZipExtractor::Extract(package.string(), bytes, limits), ZipError);
    EXPECT_EQ(Tree(), std::vector<std::string>{"data"});

    ZipLimits total;
    total.maxTotalBytes = 6000;
    // Either entry alone stays below 6000 bytes; only the sum of 8000 breaks the limit.
    auto many = ZipBuilder::Build({{"1.png", std::string(4000, 'a')}, {"2.png", std::string(4000, 'b')}});
    EXPECT_THROW(ZipExtractor::Extract(package.string(), many, total), ZipError);
    EXPECT_EQ(Tree(), std::vector<std::string>{"data"});
}

TEST_F(ZipExtractorTest, ABrokenArchiveKeepsAnEarlierPackage) {
    ZipExtractor::Extract(package.string(), ZipBuilder::Build({{"1.png", "old"}}));
    // The bytes begin with the signature of a zip entry but hold no complete archive, so looking
    // at the signature alone would not be enough to reject them.
    platform::net::Bytes garbage = {'P', 'K', 3, 4, 0, 1, 2, 3};
    EXPECT_THROW(ZipExtractor::Extract(package.string(), garbage), ZipError);
    EXPECT_FALSE(ZipExtractor::IsReadable(garbage));
    std::ifstream in(package / "1.png");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "old");
}

TEST_F(ZipExtractorTest, AnArchiveWithoutFilesLeavesNoFolder) {
    EXPECT_TRUE(ZipExtractor::Extract(package.string(), ZipBuilder::Build({})).empty());
    // A folder entry by itself counts as no files, so even the package folder must not remain.
    EXPECT_TRUE(ZipExtractor::Extract(package.string(), ZipBuilder::Build({{"pages/", "", false, true}})).empty());
    EXPECT_FALSE(fs::exists(package));
    EXPECT_EQ(Tree(), std::vector<std::string>{"data"});
}

TEST_F(ZipExtractorTest, UnpacksInArchiveOrderWithUtf8Names) {
    auto bytes = ZipBuilder::Build({{"10.png", "ten"}, {"หน้า2.png", "two"}, {"pages/", "", false, true}, {"1.png", "one"}});
    // The names come back in archive order, "10.png" before "1.png", and the folder entry is
    // created on disk but not listed.
    EXPECT_EQ(ZipExtractor::Extract(package.string(), bytes), (std::vector<std::string>{"10.png", "หน้า2.png", "1.png"}));
    EXPECT_TRUE(fs::is_regular_file(package / "หน้า2.png"));
    EXPECT_TRUE(fs::is_directory(package / "pages"));
}

} // namespace
