#pragma once

#include "library/events/SingleEvent.h"
#include "library/media/SoundPlayer.h"

#include <vector>

namespace lunko {

/// Plays narrations one after another on one player.
class NarrationsSequenceController final : public virtual Object {
public:
    /// Throws for an empty sequence.
    NarrationsSequenceController(std::vector<Ref<Sound>> sequence, Ref<ISoundPlayer> soundPlayer);

    /// From the first sound, at any time.
    void playNarrationSequence() { playFrom(0); }
    /// A stopped sound never completes, and so neither does the sequence.
    void stop() { _soundPlayer->stop(); }

    SingleEvent<>& narrationSequenceCompleteEvent() { return _narrationSequenceCompleteEvent; }

private:
    void playFrom(std::size_t index);

    std::vector<Ref<Sound>> _sequence;
    Ref<ISoundPlayer> _soundPlayer;
    SingleEvent<> _narrationSequenceCompleteEvent;
};

} // namespace lunko
