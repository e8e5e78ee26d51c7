/*
 * Checks how the injector builds objects together with what their constructors ask for. The sample
 * classes write to a shared journal as they are built, so one string shows what was made, how
 * often and in what order. Bindings decide whether an object is given, shared or made anew.
 */
#include "runtime/inject/Injector.h"

#include "runtime/core/Error.h"

#include <gtest/gtest.h>

namespace lunko {
namespace {

struct Journal : virtual Object {
    std::string built;
};

struct IEngine : virtual Object {
    virtual int power() const = 0;
};

struct Engine : IEngine {
    explicit Engine(const Ref<Journal>& journal) { journal->built += "engine "; }
    int power() const override { return 7; }
};

struct Wheel : virtual Object {
    explicit Wheel(const Ref<Journal>& journal) { journal->built += "wheel "; }
};

struct Car : virtual Object {
    Car(Ref<IEngine> carEngine, const Ref<Wheel>&, Injector& injector)
        : engine(std::move(carEngine)), spareWheels(injector.provider<Wheel>())
    {}

    Ref<IEngine> engine;
    Provider<Wheel> spareWheels;
};

// Asks for itself, so building one could never end and has to be refused.
struct Snake : virtual Object {
    Snake(Ref<Journal>, Ref<Snake>) {}
};

TEST(InjectorTest, BuildsDependenciesFromLeftToRightEachInItsScope)
{
    Injector injector;
    const Ref<Journal> journal = make<Journal>();
    injector.bindInstance<Journal>(journal);
    injector.bindShared<IEngine, Engine>();
    EXPECT_EQ(journal->built, "");

    const Ref<Car> first = injector.get<Car>();
    const Ref<Car> second = injector.get<Car>();
    // The second car reuses the shared engine but gets a new wheel. C++ leaves the evaluation
    // order of call arguments open, so the injector itself has to ensure left to right.
    EXPECT_EQ(journal->built, "engine wheel wheel ");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->engine, second->engine);
    EXPECT_EQ(first->engine->power(), 7);
    EXPECT_NE(first->spareWheels(), first->spareWheels());
}

TEST(InjectorTest, RefusesAMissingBindingASecondBindingAndACircle)
{
    Injector injector;
    EXPECT_THROW(injector.get<Car>(), Error);

    injector.bind<IEngine, Engine>();
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_THROW((injector.bind<IEngine, Engine>()), Error);

    injector.bindShared<Snake>();
    EXPECT_THROW(injector.get<Snake>(), Error);
}

} // namespace
} // namespace lunko
