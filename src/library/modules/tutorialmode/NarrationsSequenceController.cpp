/*
 * Chains the sounds by letting the end of each one start the next.
 */
#include "library/modules/tutorialmode/NarrationsSequenceController.h"

#include "library/util/Ensure.h"

namespace lunko {

NarrationsSequenceController::NarrationsSequenceController(std::vector<Ref<Sound>> sequence,
                                                           Ref<ISoundPlayer> soundPlayer)
    : _sequence(std::move(sequence)), _soundPlayer(std::move(soundPlayer))
{
    Ensure::arrayIsNotEmpty(_sequence);
}

void NarrationsSequenceController::playFrom(std::size_t index)
{
    // With two sounds, indexes 0 and 1 are played and index 2 reports the end.
    if (index == _sequence.size())
        return _narrationSequenceCompleteEvent.invoke();
    _soundPlayer->playSoundThen(_sequence[index], {this, [this, index] { playFrom(index + 1); }});
}

} // namespace lunko
