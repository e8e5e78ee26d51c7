/*
 * Decides which toy manager and which analytics service the application gets; both modules bind
 * the same two interfaces, so code that asks for them need not know which toy is in use.
 */
#include "library/toy/ToyTypeModules.h"

#include "library/dependencies/analytics/AppseeAnalyticsService.h"
#include "library/dependencies/analytics/NoopAnalyticsService.h"
#include "library/toy/BLEToyManager.h"
#include "library/toy/simulated/SimulatedToyManager.h"

namespace lunko {

void ToyTypeBLEModule::configure(Injector& injector) const
{
    injector.bindShared<IToyManager, BLEToyManager>();
    injector.bindShared<IAnalyticsService, AppseeAnalyticsService>();
}

void ToyTypeSimulatorModule::configure(Injector& injector) const
{
    injector.bindShared<IToyManager, SimulatedToyManager>();
    injector.bindShared<IAnalyticsService, NoopAnalyticsService>();
}

} // namespace lunko
