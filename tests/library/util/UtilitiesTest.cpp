/*
 * Exercises small helpers for text substitution, assertions, ordered destruction, dispatch by
 * class, shuffling, queues and per-frame ticks. Where the order of calls matters, handlers made by
 * note() add a letter to a shared trace, and the test compares the resulting word. The tiny
 * command classes exist to give the class mapper a hierarchy to search.
 */
#include "library/util/ArrayShuffler.h"
#include "library/util/ClassToHandlerMapper.h"
#include "library/util/CollectionHelper.h"
#include "library/util/DestroyableList.h"
#include "library/util/Ensure.h"
#include "library/util/EnterFrameTicker.h"
#include "library/util/Queue.h"
#include "support/ErrorOf.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;

class UtilitiesTest : public RuntimeTest {
protected:
    /// Adds its letter to the trace, then does the rest.
    Handler<> note(
        char letter, std::function<void()> rest = [] {})
    {
        // The handler holds its own copies of the letter and of the rest, but writes to the
        // fixture's trace. Its owner is the fixture, which matters when listeners are removed by
        // owner.
        return {this, [=, this] {
                    trace += letter;
                    rest();
                }};
    }

    std::string trace;
};

struct Resource final : IDestroyable {
    explicit Resource(Handler<> handler) : onDestroy(std::move(handler)) {}
    void destroy() override { onDestroy(); }

    Handler<> onDestroy;
};

struct Command {
    virtual ~Command() = default;
    std::string toString() const { return "a command"; }
};
struct IPrintable {
    virtual ~IPrintable() = default;
};
// With Command as a virtual base, a reference to it can't be cast down statically, so reaching the
// mapped class takes a dynamic cast.
struct TimedCommand : virtual Command {};
struct FigureCommand : TimedCommand, IPrintable {};
struct EnterFigureCommand : FigureCommand {};
struct FinishCommand : TimedCommand, IPrintable {};
struct StrayCommand : Command {};

TEST_F(UtilitiesTest, PlaceholdersAreFilledOnceAndUnmatchedOnesStay)
{
    // The value put in for {0} is itself "{1}" and has to stay so, which rules out replacing one
    // placeholder after another in the growing text. {2} has no argument and stays too.
    EXPECT_EQ(substitute("{1} {0} {1} {2} {x} {", "{1}", 0.625), "0.625 {1} 0.625 {2} {x} {");
    EXPECT_EQ(substitute("{0} {1} {2} {3}", 2.0, true, std::optional<int>(), std::optional(7)), "2 true null 7");
}

TEST_F(UtilitiesTest, AssertionsFailWithTheCallersMessageOrTheirOwn)
{
    const std::vector three{1, 2, 3};
    // An empty message selects the assertion's own text. "no error" is what errorOf() gives when
    // nothing is thrown, so the case of 4 and 4 shows that equal values pass.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Ensure::isNotNull(Ref<int>(), ""); }, "Null value was not expected"},
        {[] { Ensure::isTrue(false, "mine"); }, "mine"},
        {[] { Ensure::stringHasValue(std::nullopt); }, "The string should be not null nor empty string"},
        {[] { Ensure::isGreaterThanZero(0); }, "The value should be greater than zero, it is 0"},
        {[] { Ensure::isNotGreaterThan(5, 4.5); }, "The value 5 should not be greater than the value 4.5"},
        {[] { Ensure::isNotGreaterThan(4, 4); }, "no error"},
        {[] { Ensure::areEqual(1, 2); }, "The value 1 should be equal to the value 2"},
        {[] { Ensure::arrayIsNotEmpty(std::vector<int>()); }, "Array must contain at least 1 element"},
        {[&] { Ensure::arraySizeEquals(three, 2); }, "Array was expected to have 2 items but it actually has 3"},
    };
    for (const auto& [assertion, message] : cases)
        EXPECT_EQ(errorOf(assertion), message);
}

TEST_F(UtilitiesTest, AListDestroysBackwardsAndGoesOnAfterAnError)
{
    DestroyableList list;
    list.add(std::make_shared<Resource>(note('A')));
    list.add(std::make_shared<Resource>(note('B', [] { throw Error("broken"); })));
    list.add(std::make_shared<Resource>(note('C', [&] { list.add(std::make_shared<Resource>(note('D'))); })));

    EXPECT_THROW(list.destroy(), Error);
    // Destruction runs from the back: C adds D, which goes next, then B throws and leaves A in the
    // list. The following destroy() takes up A alone, and the last one finds nothing to do.
    EXPECT_EQ(trace, "CDB");
    list.destroy();
    list.destroy();
    EXPECT_EQ(trace, "CDBA");
}

TEST_F(UtilitiesTest, AnObjectGoesToTheHandlerOfItsNearestMappedClass)
{
    ClassToHandlerMapper<Command, std::string> mapper;
    mapper.mapClassToHandler<FigureCommand>([](const Ref<FigureCommand>&) { return "replaced"; });
    mapper.mapClassToHandler<TimedCommand>([](const Ref<TimedCommand>&) { return "timed"; });
    // Mapping a class a second time replaces its first handler, so "replaced" must not come back.
    mapper.mapClassToHandler<FigureCommand>(
        [](const Ref<FigureCommand>& command) { return TypeHelper::getTypeName(*command); });

    // Both FigureCommand and TimedCommand are bases of this object, and the nearer one wins. The
    // handler names the object's real class, not the class it was mapped for.
    EXPECT_EQ(mapper.invokeHandlerForInstance(std::make_shared<EnterFigureCommand>()), "EnterFigureCommand");
    EXPECT_EQ(mapper.invokeHandlerForInstance(std::make_shared<FinishCommand>()), "timed");
    EXPECT_EQ(errorOf([&] { mapper.invokeHandlerForInstance(std::make_shared<StrayCommand>()); }),
              "Handler not found for instance: a command of class: StrayCommand");
}

TEST_F(UtilitiesTest, AClassGoesToItsHandlerWithAParameter)
{
    ClassToHandlerMapper<Command, std::string, int> mapper;
    mapper.mapClassToHandler<Command>(
        [](const std::type_info& type, int time) { return unqualifiedName(type) + toText(time); });
    EXPECT_EQ(mapper.invokeHandlerForType(typeid(FinishCommand), 7), "FinishCommand7");
    // IPrintable doesn't derive from Command, so even a handler for the root class doesn't apply
    // to it.
    EXPECT_THROW(mapper.invokeHandlerForType(typeid(IPrintable), 7), Error);
}

TEST_F(UtilitiesTest, EveryOrderOfAShuffleIsEquallyLikely)
{
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i)
        ++counts[ArrayShuffler::shuffleVectorOfInt({1, 2, 3})];
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_THAT(order, ::testing::UnorderedElementsAre(1, 2, 3));
        // Three items have 6 orders, so 6000 shuffles should give each about 1000. The standard
        // deviation is about 29, which makes the margin of 100 roughly three and a half of them.
        EXPECT_NEAR(count, 1000, 100);
    }
    EXPECT_TRUE(ArrayShuffler::shuffleVectorOfStrings({}).empty());
}

TEST_F(UtilitiesTest, QueuesAndCollectionsGiveUpOneItemAtATime)
{
    Queue<int> queue;
    EXPECT_EQ(queue.dequeue(), std::nullopt);
    queue.enqueue(1);
    queue.enqueue(2);
    // The clone has its own items: it still lists 1 and 2 after the original has given up the 1.
    const Queue<int> clone = queue.clone();
    EXPECT_EQ(queue.dequeue(), 1);
    EXPECT_EQ(queue.peek(), 2);
    EXPECT_EQ(clone.toString(), "Queue{_items=1,2}");

    std::vector items{1, 2, 1};
    // Takes out just the first match, so {1, 2, 1} becomes {2, 1}.
    EXPECT_TRUE(CollectionHelper::removeItem(items, 1));
    EXPECT_FALSE(CollectionHelper::removeItem(items, 3));
    EXPECT_THAT(items, ElementsAre(2, 1));
}

TEST_F(UtilitiesTest, ATickFollowsWhatIsAddedAndRemovedDuringIt)
{
    const auto ticker = make<EnterFrameTicker>();
    // Captured by reference because the ids are assigned after the handler is made; both are set
    // by the time step() runs it.
    ListenerId a{}, c{};
    a = ticker->addTickListener(note('A', [&] {
        ticker->removeTickListener(a);
        ticker->removeTickListener(c);
        ticker->addTickListener(note('D'));
    }));
    ticker->addTickListener(note('B'));
    c = ticker->addTickListener(note('C'));
    step();
    step();
    // The first step gives A, B, D: C is removed before its turn, and D, added during the tick,
    // still runs in it. The second step gives B, D.
    EXPECT_EQ(trace, "ABDBD");

    trace.clear();
    // A, B, C and D share the fixture as owner. B is the oldest one left, so it goes and D stays.
    ticker->removeTickListener(this);
    step();
    EXPECT_EQ(trace, "D") << "only the owner's first registration goes";
}

} // namespace
} // namespace lunko::testing
