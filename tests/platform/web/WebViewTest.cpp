// The web view stand-in: which addresses load, the page inside its margins, and the one
// "scrollToEnd" message per load.

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/web/WebUrlPolicy.h"
#include "platform/web/WebViewObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform::web {
namespace {

namespace fs = std::filesystem;

// A temporary tree for one test, deleted with the object. "shipped" is the folder handed to the
// policy and the view; "data" and "other" lie outside it, for copies and for pages that must not
// load.
class Folder {
public:
    Folder() {
        // mkdtemp writes the unique name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/web-test-XXXXXX";
        path = ::mkdtemp(pattern);
        fs::create_directories(path / "shipped");
        fs::create_directories(path / "data");
        fs::create_directories(path / "other");
    }
    ~Folder() {
        std::error_code ignored;
        // The error_code form reports a failed removal without throwing, which matters in a
        // destructor.
        fs::remove_all(path, ignored);
    }
    void Write(const fs::path& file, const std::string& text) const { std::ofstream(path / file) << text; }
    // The path goes in as it is, without percent-encoding, so a name with a space has to be
    // spelled out by hand, as in the policy table.
    std::string Url(const fs::path& file) const { return "file://" + (path / file).string(); }

    fs::path path;
};

const std::string PAGE = "<h1>ข้อตกลง</h1><p>สวัสดี</p>";

// Sets up look-alikes before checking: the same bytes outside the folder, a changed copy under the
// same name, and a link that sits inside the folder but leads out of it.
TEST(WebUrlPolicyTest, OnlyShippedPagesAndHttpsPass) {
    Folder folder;
    folder.Write("shipped/agreement.html", PAGE);
    folder.Write("shipped/my page.html", PAGE);
    folder.Write("shipped/notes.txt", "x");
    folder.Write("data/agreement.html", PAGE);
    folder.Write("other/agreement.html", PAGE + "<p>changed</p>");
    folder.Write("other/secret.html", "<p>secret</p>");
    fs::create_symlink(folder.path / "other/secret.html", folder.path / "shipped/link.html");
    const fs::path shipped = folder.path / "shipped";
    using Verdict = WebUrlPolicy::Verdict;

    struct Case {
        std::string url;
        Verdict verdict;
    };
    // A file passes by being a page in the shipped folder or by having the same bytes as one, so
    // the copy in "data" passes and the longer one in "other" does not. Schemes match in any
    // letter case. Percent escapes count as what they decode to: %20 finds the page with a space,
    // while %2e%2e is refused just like a plain "..". An encoded zero byte or a malformed escape
    // is refused too.
    const Case cases[] = {
        {folder.Url("shipped/agreement.html"), Verdict::ShippedPage},
        {"file://" + (folder.path / "shipped").string() + "/my%20page.html", Verdict::ShippedPage},
        {folder.Url("data/agreement.html"), Verdict::ShippedPage},  // the app's same-bytes copy
        {"FILE://" + (folder.path / "shipped/agreement.html").string(), Verdict::ShippedPage},
        {"https://example.org/terms", Verdict::Https},
        {"HTTPS://example.org", Verdict::Https},
        {folder.Url("other/agreement.html"), Verdict::Refused},  // a copy that was changed
        {folder.Url("other/secret.html"), Verdict::Refused},
        {folder.Url("shipped/link.html"), Verdict::Refused},     // a link out of the folder
        {folder.Url("shipped/notes.txt"), Verdict::Refused},
        {folder.Url("shipped/missing.html"), Verdict::Refused},
        {folder.Url("shipped/../other/secret.html"), Verdict::Refused},
        {folder.Url("shipped/%2e%2e/other/secret.html"), Verdict::Refused},
        {folder.Url("shipped/agreement.html%00.txt"), Verdict::Refused},
        {folder.Url("shipped/bad%zz.html"), Verdict::Refused},
        {"file:///etc/passwd", Verdict::Refused},
        {"file://relative/agreement.html", Verdict::Refused},
        {"http://example.org/terms", Verdict::Refused},
        {"javascript:alert(1)", Verdict::Refused},
        {"JavaScript:alert(1)", Verdict::Refused},
        {"data:text/html,<script>alert(1)</script>", Verdict::Refused},
        {"agreement.html", Verdict::Refused},
        {"../shipped/agreement.html", Verdict::Refused},
        {"https://", Verdict::Refused},
        {"", Verdict::Refused},
    };
    for (const Case& c : cases) {
        WebUrlPolicy::Decision decision = WebUrlPolicy::Check(c.url, shipped);
        EXPECT_EQ(decision.verdict, c.verdict) << c.url << " " << decision.reason;
        // A refusal has to say why, since that text is all a caller gets to explain it.
        if (decision.verdict == Verdict::Refused) {
            EXPECT_FALSE(decision.reason.empty()) << c.url;
        }
    }
}

// A web view on a canvas of its own, with its callbacks recorded in one vector each. Each test
// gets a new Folder, so pages written by one test are unknown to the next.
class WebViewTest : public ::testing::Test {
protected:
    WebViewTest() {
        canvasObject.AddComponent<ui::Canvas>();
        ui::RectTransform::Of(canvasObject);
        // Set before any load, as file pages are judged against this folder.
        view.SetShippedFolder(folder.path / "shipped");
        view.Init({[this](const std::string& m) { messages.push_back(m); },
                   [this](const std::string& e) { errors.push_back(e); },
                   [this](const std::string& u) { started.push_back(u); },
                   [this](const std::string& u) { loadedPages.push_back(u); }, {}});
        view.SetMargins(48, 300, 48, 400);
        view.SetVisibility(true);
    }

    // One heading and 40 paragraphs, 41 blocks in all, which is more than the view can show at
    // once.
    std::string LongPage() const {
        std::string html = "<h1>ข้อตกลง</h1>";
        for (int i = 0; i < 40; ++i) html += "<p>ย่อหน้าที่ " + std::to_string(i) + " ของข้อตกลงการใช้งาน</p>";
        return html;
    }
    int Count(const std::string& message) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }

    Folder folder;
    runtime::Runtime runtime;
    // Built from runtime, as the view below is built from this object, so these members have to
    // stay in this order.
    runtime::SceneObject& canvasObject = runtime.CreateObject("Canvas");
    WebViewObject& view = canvasObject.CreateChild("WebView").AddComponent<WebViewObject>();
    std::vector<std::string> messages, errors, started, loadedPages;
};

TEST_F(WebViewTest, APageFillsItsMarginsAndSaysScrollToEndOnceWhenTheReaderGetsThere) {
    folder.Write("shipped/agreement.html", LongPage());
    const std::string url = folder.Url("shipped/agreement.html");
    view.LoadURL(url);
    EXPECT_TRUE(loadedPages.empty()) << "a load happens on a frame, not inside the call";
    // Start and finish are checked together after these frames; before them nothing has been
    // reported.
    runtime.Step(2);
    EXPECT_EQ(started, std::vector<std::string>{url});
    EXPECT_EQ(loadedPages, std::vector<std::string>{url});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(view.Blocks().size(), 41u);

    ui::Rect rect = ui::RectTransform::Of(view.GetSceneObject()).GetCanvasRect();
    EXPECT_FLOAT_EQ(rect.x, 48);
    // The bottom margin. The two vertical margins, 300 and 400, take 700 off the height of 1920,
    // and the two side margins of 48 take 96 off the width.
    EXPECT_FLOAT_EQ(rect.y, 400);
    EXPECT_FLOAT_EQ(rect.width, 1080 - 96);
    EXPECT_FLOAT_EQ(rect.height, 1920 - 700);
    EXPECT_EQ(Count(WebViewObject::SCROLL_TO_END), 0) << "the top of a long page is not its end";

    // A tap on the page turns it down, a page at a time, until the end.
    auto* pageButton = view.GetSceneObject().GetComponentInChildren<ui::Button>();
    ASSERT_NE(pageButton, nullptr);
    EXPECT_EQ(pageButton->Name(), WebViewObject::PAGE_BUTTON);
    int taps = 0;
    // The limit of 50 makes a page that never reaches its end fail the checks below instead of
    // looping for ever.
    while (Count(WebViewObject::SCROLL_TO_END) == 0 && taps < 50) {
        pageButton->OnTap();
        runtime.Step();
        ++taps;
    }
    // More than one tap shows that a tap moves by a page and does not jump to the end.
    EXPECT_GT(taps, 1);
    EXPECT_EQ(messages, std::vector<std::string>{WebViewObject::SCROLL_TO_END});

    // Up and down again: still one message for this load; a new load may send it again.
    view.GetScrollView()->SetVerticalNormalizedPosition(1);
    runtime.Step();
    view.ScrollToEnd();
    runtime.Step(2);
    EXPECT_EQ(Count(WebViewObject::SCROLL_TO_END), 1);
    // Loading the same address again counts as a new load: it returns to the top and allows one
    // more message, so the total reaches 2 only after the scroll below.
    view.LoadURL(url);
    runtime.Step(2);
    EXPECT_EQ(Count(WebViewObject::SCROLL_TO_END), 1) << "back at the top after a load";
    view.ScrollToEnd();
    runtime.Step(2);
    EXPECT_EQ(Count(WebViewObject::SCROLL_TO_END), 2);
}

// The whole page fits in the view, so its end is in sight without scrolling and the message comes
// with no input.
TEST_F(WebViewTest, AShortPageIsReadToItsEndAtOnce) {
    folder.Write("shipped/short.html", PAGE);
    view.LoadURL(folder.Url("shipped/short.html"));
    runtime.Step(3);
    EXPECT_EQ(messages, std::vector<std::string>{WebViewObject::SCROLL_TO_END});
}

TEST_F(WebViewTest, RefusedAndUnreachablePagesEndInTheErrorCallbackAndShowNothing) {
    // Nothing is written to the shipped folder here, so these bytes match no shipped page even
    // though other tests ship the same text.
    folder.Write("other/secret.html", PAGE);
    // The first three are refused by the policy and never start. The https address passes it, so
    // it does start, and then ends in an error as well.
    for (const std::string& url : {folder.Url("other/secret.html"), std::string("javascript:alert(1)"),
                                   std::string("http://example.org"), std::string("https://example.org/terms")}) {
        // Cleared on each round so that every address has to bring exactly one error of its own.
        // The started list is left to grow and is checked once after the loop.
        errors.clear();
        view.LoadURL(url);
        runtime.Step(2);
        EXPECT_EQ(errors.size(), 1u) << url;
        EXPECT_FALSE(view.IsLoaded()) << url;
        EXPECT_TRUE(view.Blocks().empty()) << url;
    }
    EXPECT_TRUE(loadedPages.empty());
    EXPECT_TRUE(messages.empty()) << "nothing shown, so nothing read to its end";
    EXPECT_EQ(started, std::vector<std::string>{"https://example.org/terms"}) << "only the https page starts";
}

// Loading and being read are separate: a hidden view still loads its page, but its end does not
// count as reached until the view is visible.
TEST_F(WebViewTest, AnInvisibleViewShowsNothingAndSendsNothing) {
    folder.Write("shipped/short.html", PAGE);
    view.SetVisibility(false);
    view.LoadURL(folder.Url("shipped/short.html"));
    runtime.Step(3);
    EXPECT_TRUE(view.IsLoaded());
    EXPECT_TRUE(messages.empty());
    // Showing the view is enough to send the message for the page already loaded; no second load
    // is needed.
    view.SetVisibility(true);
    runtime.Step(2);
    EXPECT_EQ(messages, std::vector<std::string>{WebViewObject::SCROLL_TO_END});
}

} // namespace
} // namespace platform::web
