#pragma once

#include "library/modules/createmode/createdstory/CreatedStoryRecorder.h"
#include "runtime/core/Timer.h"

namespace lunko {

/// Records the tutorial's story in three segments, each opened by a placement. When one is over it pauses and sends its
/// executer a notice. What it writes is an ordinary story, which plays as one scene.
///
/// It only stores what the figures do: the tutorial has put them on the stage itself.
class TutorialStoryRecorder final : public CreatedStoryRecorder, public ICreatedTutorialStoryRecorder {
public:
    static constexpr Milliseconds SEGMENT_LENGTH = 7000;

    TutorialStoryRecorder(ICommandsExecuter& executer, RecorderServices services);

private:
    /// A segment that is still running is replaced, and its notice never sent.
    void openSegment(const EnterFigureCommand& placement, Ref<ICommand> notice);
    void endSegment();

    Timer _timer{SEGMENT_LENGTH, 1, {this, &TutorialStoryRecorder::endSegment}};
    Ref<ICommand> _notice;
};

} // namespace lunko
