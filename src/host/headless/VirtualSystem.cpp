/*
 * Turns console lines and observed activities into entries of the event record, stamped with the
 * virtual clock's time.
 */
#include "host/headless/VirtualSystem.h"

namespace lunko::host {
namespace {

using Kind = RecordedEvent::Kind;

Kind kindOf(ISystem::Activity activity)
{
    switch (activity) {
    case ISystem::Activity::Screen: return Kind::Screen;
    case ISystem::Activity::Analytics: return Kind::Analytics;
    case ISystem::Activity::Sound: return Kind::Sound;
    case ISystem::Activity::Video: return Kind::Video;
    case ISystem::Activity::Url: return Kind::Url;
    // Leaves the switch for the return below, which also gives a value outside the enumeration a
    // kind.
    case ISystem::Activity::Error: break;
    }
    return Kind::Error;
}

} // namespace

void VirtualSystem::writeConsole(std::string_view line)
{
    _events.add({_now, Kind::Log, std::string(line)});
}

void VirtualSystem::observe(Activity activity, std::string_view text)
{
    _events.add({_now, kindOf(activity), std::string(text)});
}

} // namespace lunko::host
