/*
 * Builds a real toy manager through the injector and records what it reports as lines of text, so
 * that a test can act and then compare the lines. Listeners append to one shared list, and
 * takeHeard() hands that list over and empties it, so a comparison sees just what came since the
 * one before.
 */
#pragma once

#include "edition/LunkoTownBLEToySettings.h"
#include "edition/LunkoTownBoardSet.h"
#include "library/toy/DetachAttachLogic.h"
#include "library/toy/IToyManager.h"
#include "library/toy/ToyTypeModules.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunko::testing {

/// The toy manager of a toy type with the town's board, and all that it reports, one line each.
class ToyManagerTest : public RuntimeTest {
protected:
    using Lines = std::vector<std::string>;

    ToyManagerTest(DeviceKind kind, const Module& toyType) : RuntimeTest({.kind = kind})
    {
        Injector injector;
        injector.install(toyType);
        injector.bind<IBoardSet, LunkoTownBoardSet>();
        injector.bind<IBLEToyManagerSettings, LunkoTownBLEToySettings>();
        injector.bind<IDetachAttachLogic, DetachAttachLogic>();
        injector.bind<ITicker, EnterFrameTicker>();
        injector.bind<IClock, Clock>();
        // The toy type and the bindings have to be in place before this call, because the injector
        // builds the manager from them.
        _manager = injector.get<IToyManager>();
        _manager->start();

        _manager->connectedEvent().set(
            {this, [this](const std::string& serialNumber) { _heard.push_back("connected " + serialNumber); }});
        _manager->disconnectedEvent().set({this, [this] { _heard.push_back("disconnected"); }});
        listen();
    }

    void listen()
    {
        // One listener serves all three kinds of update, since the event carries its own type and
        // becomes a line such as "ATTACH fireman park".
        const IToyManager::LocationListener onPlacement(this, &ToyManagerTest::onLocationUpdate);
        _manager->addHotspotUpdateEventListener(onPlacement, onPlacement, onPlacement);
        _manager->addButtonEventListener({this, [this] { _heard.push_back("up"); }},
                                         {this, [this] { _heard.push_back("down"); }});
    }

    Lines takeHeard()
    {
        // Lets pending work finish first, so that reports still on their way are part of the
        // result.
        settle();
        return std::exchange(_heard, {});
    }

    Ref<IToyManager> _manager;
    Lines _heard;

private:
    void onLocationUpdate(const LocationUpdateEvent& event)
    {
        // Compares identity and not just names: the event has to carry the very objects that the
        // manager hands out for these aliases.
        EXPECT_EQ(event.figure, _manager->figureWithAlias(event.figure->alias()));
        EXPECT_EQ(event.location, _manager->locationWithAlias(event.location->alias()));
        _heard.push_back(std::string(event.type) + " " + event.figure->alias() + " " + event.location->alias());
    }
};

} // namespace lunko::testing
