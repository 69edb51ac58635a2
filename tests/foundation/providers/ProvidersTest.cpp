/*
 * Checks the two providers, which build one object per requested type on the first Get and hand
 * back the same one afterwards. The small pods and the repository request other types in their
 * constructors, count their constructions or throw, so one Get can run further Gets inside it. The
 * tests follow such nested requests through success, cycles, a failing constructor and a clash of
 * names.
 */
#include "FoundationFixture.h"

#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "foundation/providers/TypeNameUtil.h"

#include <stdexcept>

using foundation::PodProvider;
using foundation::PodProviderComponent;
using foundation::RepositoryProvider;
using foundation::RepositoryProviderComponent;

namespace {

// Shared by the constructors of CounterRepository, LeafPod and RootPod. It outlives the runtime of
// a single test, so the ProvidersTest constructor sets it back to 0.
int constructions = 0;

struct CounterRepository : RepositoryProviderComponent {
    CounterRepository() { ++constructions; }
    void Ping() override {}
};

struct LeafPod : PodProviderComponent {
    LeafPod() { ++constructions; }
    void Ping() override {}
};

// Depends on LeafPod and CounterRepository through the providers.
struct RootPod : PodProviderComponent {
    // References must be bound in the initialiser list, so both nested requests finish before this
    // body runs: LeafPod counts first, then CounterRepository, then RootPod.
    RootPod()
        : leaf(PodProvider::Instance().Get<LeafPod>()), repository(RepositoryProvider::Instance().Get<CounterRepository>()) {
        ++constructions;
    }
    void Ping() override {}
    LeafPod& leaf;
    CounterRepository& repository;
};

struct SelfPod : PodProviderComponent {
    // The request arrives while SelfPod is still under construction, so there is no finished
    // object to return, and building another would recurse without end.
    SelfPod() { PodProvider::Instance().Get<SelfPod>(); }
    void Ping() override {}
};

struct CyclePodB;
struct CyclePodA : PodProviderComponent {
    // Only declared here, because the body requests CyclePodB, which is still an incomplete type
    // at this point.
    CyclePodA();
    void Ping() override {}
};
struct CyclePodB : PodProviderComponent {
    CyclePodB() { PodProvider::Instance().Get<CyclePodA>(); }
    void Ping() override {}
};
CyclePodA::CyclePodA() {
    PodProvider::Instance().Get<CyclePodB>();
}

bool failNext = true;
struct FlakyPod : PodProviderComponent {
    FlakyPod() {
        if (failNext) {
            // Cleared before the throw, so just one construction fails each time a test sets the
            // flag.
            failNext = false;
            throw std::runtime_error("not yet");
        }
    }
    void Ping() override {}
};

class ProvidersTest : public RuntimeFixture {
protected:
    ProvidersTest() { constructions = 0; }
};

} // namespace

namespace first {
// Shares its class name with second::SameName: two distinct types that end up under one provider
// key.
struct SameName : PodProviderComponent {
    void Ping() override {}
};
} // namespace first
namespace second {
struct SameName : PodProviderComponent {
    void Ping() override {}
};
} // namespace second

TEST_F(ProvidersTest, OneObjectPerTypeForTheWholeRunWithDependenciesMadeFirst) {
    RootPod& root = PodProvider::Instance().Get<RootPod>();
    EXPECT_EQ(&PodProvider::Instance().Get<RootPod>(), &root);
    EXPECT_EQ(&PodProvider::Instance().Get<LeafPod>(), &root.leaf);
    EXPECT_EQ(&RepositoryProvider::Instance().Get<CounterRepository>(), &root.repository);
    EXPECT_NE(static_cast<void*>(&root), static_cast<void*>(&root.leaf));
    // One construction each for RootPod, LeafPod and CounterRepository; the repeated requests
    // above add none.
    EXPECT_EQ(constructions, 3);
    EXPECT_EQ(PodProvider::Instance().Count(), 2u);
    EXPECT_EQ(RepositoryProvider::Instance().Count(), 1u);

    // The providers and what they hold outlive scene changes.
    LoadScene("SceneA");
    LoadScene("SceneB");
    EXPECT_EQ(&PodProvider::Instance().Get<RootPod>(), &root);
    EXPECT_EQ(constructions, 3);
    // A second provider made after a load would start empty and build the pods again.
    EXPECT_EQ(runtime.Scenes().FindObjectsOfType<PodProvider>().size(), 1u);
    EXPECT_EQ(PodProvider::Instance().GetSceneObject().Name(), "(PersistentSingleton) PodProvider");
}

TEST_F(ProvidersTest, AConstructorAskingForItsOwnTypeIsRefusedNotBuiltTwice) {
    LogCapture log;
    try {
        PodProvider::Instance().Get<SelfPod>();
        FAIL() << "a self-request must be refused";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("the constructor of SelfPod asks for its own type (SelfPod -> SelfPod)"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(log.Count("asks for its own type", platform::runtime::LogLevel::Error), 1u);
    EXPECT_FALSE(PodProvider::Instance().Has<SelfPod>());

    // Through another constructor: the whole chain is named, nothing is kept.
    EXPECT_THROW(
        {
            try {
                PodProvider::Instance().Get<CyclePodA>();
            } catch (const std::logic_error& error) {
                EXPECT_NE(std::string(error.what()).find("(CyclePodA -> CyclePodB -> CyclePodA)"), std::string::npos)
                    << error.what();
                // Rethrown so that the enclosing EXPECT_THROW still sees the exception once its
                // message has been checked.
                throw;
            }
        },
        std::logic_error);
    // CyclePodB was being built inside the constructor of CyclePodA, so the exception unwinds both
    // and neither may stay behind as an entry.
    EXPECT_FALSE(PodProvider::Instance().Has<CyclePodA>());
    EXPECT_FALSE(PodProvider::Instance().Has<CyclePodB>());
    EXPECT_EQ(PodProvider::Instance().Count(), 0u);
}

TEST_F(ProvidersTest, AFailedConstructorLeavesNoEntryAndTheNextRequestTriesAgain) {
    // The flag is a global that a previous run of this test in the same process leaves false.
    failNext = true;
    EXPECT_THROW(PodProvider::Instance().Get<FlakyPod>(), std::runtime_error);
    EXPECT_FALSE(PodProvider::Instance().Has<FlakyPod>());
    FlakyPod& made = PodProvider::Instance().Get<FlakyPod>();
    EXPECT_EQ(&PodProvider::Instance().Get<FlakyPod>(), &made);
}

TEST_F(ProvidersTest, KeysAreClassNamesWithoutNamespaceSoAClashIsAClearError) {
    EXPECT_EQ(foundation::TypeNameUtil::NameOf<PodProvider>(), "PodProvider");
    // Only the qualifier in front of the class name is cut; the "::" inside the angle brackets
    // belongs to the template arguments and stays.
    EXPECT_EQ(foundation::TypeNameUtil::ShortName("a::b::Outer<x::Y, z::W>"), "Outer<x::Y, z::W>");
    EXPECT_EQ(foundation::TypeNameUtil::ShortName("Plain"), "Plain");

    PodProvider::Instance().Get<first::SameName>();
    // Has goes by the key alone and says true for a type that was never built. Get also compares
    // the type and throws instead of returning the wrong object.
    EXPECT_TRUE(PodProvider::Instance().Has<second::SameName>());
    LogCapture log;
    EXPECT_THROW(PodProvider::Instance().Get<second::SameName>(), std::logic_error);
    EXPECT_EQ(log.Count("is of another type", platform::runtime::LogLevel::Error), 1u);
}

TEST_F(ProvidersTest, AFreshRuntimeStartsWithEmptyProviders) {
    EXPECT_EQ(PodProvider::Instance().Count(), 0u);
    EXPECT_EQ(RepositoryProvider::Instance().Count(), 0u);
}
