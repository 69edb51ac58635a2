/*
 * Checks how category and article documents become typed lists, calling the pod directly without
 * opening the section's scene. Tests rewrite the embedded store or inject a fault, await a read,
 * and compare the returned value or error with what the pod keeps as its current selection.
 * Between them they cover filtering by status, ordering, strict field checks, selection by numeric
 * id, and what survives a failed read.
 */
#include "tests/help/AdviceFixture.h"

#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorObject.h"
#include "help/advicecontent/AdviceRepository.h"

#include <algorithm>

namespace help::testing {

using platform::backend::Value;
using platform::backend::ValueArray;
using platform::backend::ValueMap;

class AdviceContentTest : public AdviceFixture {
protected:
    AdviceContentTest() { uid = SignedInUser("ploy.content@example.com"); }

    // Builds a valid category document. The id and order come in as Value rather than int, so a
    // test can store a number, a numeric text or something unusable.
    static ValueMap Category(Value id, Value order, const char* status = "Published") {
        return {{"title", Value("หมวด")},      {"thumbnail", Value("https://example.invalid/t.png")},
                {"bgColor", Value("#FFFFFF")}, {"id", std::move(id)},
                {"order", std::move(order)},   {"status", Value(status)}};
    }
    // Only these categories in the store.
    void ReplaceCategories(const std::vector<std::pair<std::string, ValueMap>>& categories) {
        // Removes the categories already in the store first; otherwise they would mix into the
        // lists the tests compare in full.
        for (const auto& document : embedded->Store().List(AdviceCategoryBean::COLLECTION)) {
            embedded->Store().Delete(document.Path());
        }
        for (const auto& [id, fields] : categories) embedded->Store().Set(std::string("adviceCategories/") + id, fields);
    }
    // Works for categories and articles alike, since it needs nothing but a uid member. Comparing
    // uids checks content and order together.
    template <class T> static std::vector<std::string> Uids(const std::vector<T>& list) {
        std::vector<std::string> uids;
        for (const auto& item : list) uids.push_back(item.uid);
        return uids;
    }
    // Searches the exception for an ErrorObject and returns its code; 9999 stands for an error
    // that carries none.
    static int CodeAtSink(std::exception_ptr error) {
        auto* object = foundation::BackendErrorExtension::FindFirst<foundation::ErrorObject>(error);
        return object ? object->ErrorCode() : 9999;
    }
};

TEST_F(AdviceContentTest, OnlyPublishedItemsAreReadInTheirOrder) {
    auto categories = Result(Pod().GetAdviceCategoryCellList());
    EXPECT_EQ(Uids(categories), (std::vector<std::string>{STRESS, FRIENDS})) << "the draft category is left out";
    EXPECT_EQ(categories[1].id, 2) << "an id stored as a numeric text";
    // The pod must keep the same list it returned, in the same order.
    EXPECT_EQ(Uids(Pod().categoryList), Uids(categories));

    auto articles = Result(Pod().SetCurrentSelectAdviceCategory(categories[0]));
    std::vector<int> ids;
    for (const auto& article : articles) ids.push_back(article.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4})) << "the unpublished article 5 is left out; 3 is stored as a text";
    EXPECT_EQ(articles[0].bgColorList.size(), 3u);
    EXPECT_EQ(articles[0].dataStatus, points::DataStatus::Published);
    EXPECT_EQ(Pod().GetCurrentSelectAdviceBeanList().size(), 4u);
}

TEST_F(AdviceContentTest, EqualOrdersKeepTheStoresOrderAndNoneGivesAnEmptyList) {
    // The orders are a=2, b=1 and c="2". b comes first, the text "2" counts as 2, and the tie
    // between a and c is settled by their order in the store, giving b, a, c.
    ReplaceCategories({{"a", Category(Value(1), Value(2))}, {"b", Category(Value("2"), Value(1))}, {"c", Category(Value(3), Value("2"))}});
    EXPECT_EQ(Uids(Result(Pod().GetAdviceCategoryCellList())), (std::vector<std::string>{"b", "a", "c"}));
    ReplaceCategories({{"a", Category(Value(1), Value(1), "Unpublished")}});
    // Await is used to see value and error separately: nothing published is a successful read with
    // an empty list, not a failure.
    auto none = Await(Pod().GetAdviceCategoryCellList());
    EXPECT_FALSE(none.error);
    EXPECT_TRUE(none.value && none.value->empty());
}

TEST_F(AdviceContentTest, ADocumentThatBreaksTheRulesFailsTheWholeList) {
    struct Case {
        const char* what;
        std::function<void(ValueMap&)> spoil;
    };
    // Each entry breaks one field of an otherwise valid document, so a failure can be traced to
    // that rule. The order case stores 2^40 = 1099511627776, above the 32-bit maximum of
    // 2147483647; the shift starts from int64_t because an int could not hold it.
    const Case cases[] = {
        {"a missing key", [](ValueMap& f) { f.erase("order"); }},
        {"a null title", [](ValueMap& f) { f["title"] = Value(nullptr); }},
        {"an id that is no integer", [](ValueMap& f) { f["id"] = Value("1.5"); }},
        {"an order beyond 32 bits", [](ValueMap& f) { f["order"] = Value(int64_t{1} << 40); }},
        {"a colour that is no text", [](ValueMap& f) { f["bgColor"] = Value(ValueArray{}); }},
    };
    for (const Case& c : cases) {
        ValueMap spoilt = Category(Value(2), Value(2));
        c.spoil(spoilt);
        // A valid document sits beside the spoilt one. Getting no value at all shows that the bad
        // document is not merely skipped.
        ReplaceCategories({{"good", Category(Value(1), Value(1))}, {"bad", spoilt}});
        auto read = Await(Pod().GetAdviceCategoryCellList());
        EXPECT_FALSE(read.value) << c.what;
        EXPECT_EQ(CodeAtSink(read.error), 9999) << c.what;
        // The message must name the path of the offending document, so that it can be found among
        // the others.
        EXPECT_NE(Message(read.error).find("adviceCategories/bad"), std::string::npos) << c.what << ": " << Message(read.error);
    }
    // An article's colour list must hold texts only.
    embedded->Store().Merge("adviceCategories/stress/advices/breathing", {{"bgColorList", Value(ValueArray{Value("#FFFFFF"), Value(3)})}});
    // Only the uid is filled in, which is enough for the pod to find the category's articles.
    AdviceCategoryBean stress;
    stress.uid = STRESS;
    auto articles = Await(Pod().SetCurrentSelectAdviceCategory(stress));
    EXPECT_FALSE(articles.value);
    EXPECT_NE(Message(articles.error).find("bgColorList"), std::string::npos) << Message(articles.error);
}

TEST_F(AdviceContentTest, TheRobotsSelectionFindsCategoryOneAndItsArticleFour) {
    auto articles = Result(Pod().SetCurrentSelectAdviceCategory(1));
    EXPECT_EQ(Pod().CurrentSelectAdviceCategory.Value().uid, STRESS);
    EXPECT_EQ(articles.size(), 4u);
    Pod().SetCurrentSelectAdvice(4);
    ASSERT_TRUE(Pod().GetCurrentSelectAdvice());
    EXPECT_EQ(Pod().GetCurrentSelectAdvice()->uid, "reach_out");
    // Article 4 is still selected at this point, so an empty result also shows that an unknown id
    // clears the earlier selection instead of keeping it.
    Pod().SetCurrentSelectAdvice(5);
    EXPECT_FALSE(Pod().GetCurrentSelectAdvice()) << "article 5 is not published";
    // The draft category 3 is no published category.
    auto draft = Await(Pod().SetCurrentSelectAdviceCategory(3));
    EXPECT_FALSE(draft.value);
    EXPECT_TRUE(draft.error);
}

TEST_F(AdviceContentTest, AFailedArticleReadKeepsTheArticlesOfBefore) {
    auto categories = Result(Pod().GetAdviceCategoryCellList());
    Result(Pod().SetCurrentSelectAdviceCategory(categories[0]));
    // Set after the first category has loaded, so the pod already holds four articles when the
    // second read fails.
    embedded->Faults().Set("advices", {std::chrono::milliseconds(0), 14, "The service is unavailable"});
    auto failed = Await(Pod().SetCurrentSelectAdviceCategory(categories[1]));
    EXPECT_EQ(CodeAtSink(failed.error), 2014);
    // After a failure the selected category and the article list can belong to different
    // categories: here friends is selected while the list is still that of stress. Code reading
    // both must not assume that they match.
    EXPECT_EQ(Pod().CurrentSelectAdviceCategory.Value().uid, FRIENDS) << "the tapped category is selected at once";
    EXPECT_EQ(Pod().GetCurrentSelectAdviceBeanList().size(), 4u) << "the stress articles stay";
    EXPECT_EQ(Pod().GetCurrentSelectAdviceBeanList().front().uid, "breathing");
}

} // namespace help::testing
