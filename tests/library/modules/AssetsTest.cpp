/*
 * Loads sets of asset packs and checks three things around them: the toy manager's input gate, the
 * pool of armatures that a set lends out, and the list that loads sets by name. Loading is
 * asynchronous, so a test calls beginLoad(), looks at the state in between, and then lets settle()
 * finish the work. Sets made by the fixture's helper share one ready counter, which therefore adds
 * up over a whole test. A last test covers the destruction of a display container.
 */
#include "ComposedTest.h"
#include "library/modules/assets/AssetsSubsetList.h"
#include "library/modules/assets/DestroyableResources.h"

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AssetsTest : public ComposedTest {
protected:
    Ref<AssetsSubset> subset(const std::vector<std::string>& packs, std::string name = "set")
    {
        // The handler is attached before the caller can begin loading, so no ready event is
        // missed.
        const Ref<AssetsSubset> made = make<AssetsSubset>(toyManager, packs, std::move(name));
        made->assetsReadyEvent().set({this, [this] { ++readyCount; }});
        return made;
    }

    bool isGateOpen() const { return toyManager->isAttachDetachInputEnabled(); }

    Ref<IToyManager> toyManager = injector.get<IToyManager>();
    int readyCount = 0;
};

TEST_F(AssetsTest, TheGateIsClosedWhileASetLoadsAndOpensHoweverTheLoadEnds)
{
    const std::vector<std::string> packs{"sharedui/SkipButton", "sharedui/LoadingScreen"};
    const Ref<AssetsSubset> loaded = subset(packs);
    loaded->beginLoad();
    EXPECT_FALSE(isGateOpen());
    EXPECT_EQ(readyCount, 0);
    settle();
    EXPECT_TRUE(isGateOpen());
    EXPECT_TRUE(loaded->buildArmature("x_bt_ui") && loaded->buildArmature("loading_screen"));

    const Ref<AssetsSubset> destroyed = subset(packs);
    // A set destroyed in mid-load must not report ready, but must still open the gate. A second
    // destroy() does nothing more, and a set that was not loaded may be destroyed too.
    destroyed->beginLoad();
    destroyed->destroy();
    destroyed->destroy();
    subset(packs)->destroy();
    settle();
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(isGateOpen());

    // Three more loads take the count from 1 to 4: a normal one, one without packs, which still
    // reports ready, and one whose pack is missing, which reports ready as well and leaves one
    // error. None of the three is kept in a variable here.
    subset(packs)->beginLoad();
    subset({})->beginLoad();
    subset({"no/SuchPack"})->beginLoad();
    settle();
    EXPECT_EQ(readyCount, 4);
    EXPECT_TRUE(isGateOpen());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("SuchPack")));
}

TEST_F(AssetsTest, APoolHandsOutWhatCameBackAsItWasAndTakesAllAwayWithItsSet)
{
    const Ref<AssetsSubset> assets = subset({"sharedui/SkipButton"});
    assets->beginLoad();
    settle();
    const Ref<Sprite> view = make<Sprite>();

    const Ref<PooledArmature> first = assets->getPooledArmature("x_bt_ui");
    const Ref<Armature> armature = view->addChild(first->armature());
    // While the first armature is out, a second request must get another one.
    EXPECT_NE(assets->getPooledArmature("x_bt_ui")->armature(), armature);
    armature->setX(77);
    // The callback fails the test if it runs: destroying the handle before the animation ends has
    // to drop it. A handle that is playing refuses a second play().
    first->play("enter", {this, [] { ADD_FAILURE(); }});
    EXPECT_THROW(first->play("exit"), Error);
    first->destroy();
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_THROW(first->display(), Error);

    const Ref<PooledArmature> second = assets->getPooledArmature("x_bt_ui");
    // The returned armature is handed out again with x still 77, so a borrower must set whatever
    // it relies on.
    EXPECT_EQ(view->addChild(second->armature()), armature);
    EXPECT_EQ(armature->x(), 77);
    // The set is destroyed from inside an animation callback of its own armature. Afterwards the
    // armature is off the view, and both the handle and the pool throw.
    second->play("enter", {this, [&] { second->play("exit", {this, [&] { assets->destroy(); }}); }});
    wait(5000);
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_THROW(second->armature(), Error);
    EXPECT_THROW(assets->getPooledArmature("x_bt_ui"), Error);
}

TEST_F(AssetsTest, AListLoadsEachSubsetOnceUnderAUniqueName)
{
    const Ref<AssetsSubsetList> list = make<AssetsSubsetList>();
    std::string loaded;
    list->assetsSubsetLoadedEvent().set({this, [&](const std::string& name) { loaded += name; }});
    list->addAssetsSubset(subset({"sharedui/SkipButton"}, "1"));
    list->addAssetsSubset(subset({"sharedui/LoadingScreen"}, "2"));
    EXPECT_THROW(list->addAssetsSubset(subset({}, "1")), Error);

    // The first load reports after settle(). The second finds the set loaded and reports at once,
    // which gives "22" with no settling in between.
    list->loadAssetsSubset("2");
    EXPECT_EQ(loaded, "");
    settle();
    list->loadAssetsSubset("2");
    EXPECT_EQ(loaded, "22");

    list->loadAssetsSubset("1");
    // Set "1" is still loading when the list goes, so its name is not added, yet the gate must
    // open.
    list->destroyAssetsSubset("2");
    list->destroy();
    settle();
    EXPECT_EQ(loaded, "22");
    EXPECT_TRUE(isGateOpen());
}

TEST_F(AssetsTest, ADestroyedContainerTakesItsChildrenAndItselfAway)
{
    const auto parent = make<Sprite>();
    const auto container = parent->addChild(make<DestroyableSprite>());
    const auto child = container->addChild(make<Sprite>());
    container->destroy();
    EXPECT_TRUE(child->isDestroyed());
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(parent->numChildren(), 0);
}

} // namespace
} // namespace lunko::testing
