/*
 * Builds plain and tutorial recorders around one set of services. Each recorder gets a copy of the
 * struct, whose references lead to the same objects, so queues and timing are separate while the
 * sound recorder and the persister are shared. A story written by one recorder can therefore be
 * read through another.
 */
#pragma once

#include "library/modules/createmode/createdstory/TutorialStoryRecorder.h"

namespace lunko {

/// The recorders of one provider share a sound recorder: each must discard the previous voice before it records.
class ICreatedStoryRecorderProvider : public virtual Object {
public:
    virtual Ref<ICreatedStoryRecorder> create(ICommandsExecuter& executer) = 0;
    virtual Ref<ICreatedTutorialStoryRecorder> createTutorial(ICommandsExecuter& executer) = 0;
};

class CreatedStoryRecorderProvider final : public ICreatedStoryRecorderProvider {
public:
    // The values fill RecorderServices by position, so they must follow the order of its fields.
    CreatedStoryRecorderProvider(Ref<IClock> clock, Ref<IFileSoundRecorder> soundRecorder,
                                 Ref<ICommandsQueuePersister> persister, Ref<IFileManager> fileManager)
        : _services{std::move(clock), std::move(soundRecorder), std::move(persister), std::move(fileManager)}
    {}

    Ref<ICreatedStoryRecorder> create(ICommandsExecuter& executer) override
    {
        return make<CreatedStoryRecorder>(executer, _services);
    }

    Ref<ICreatedTutorialStoryRecorder> createTutorial(ICommandsExecuter& executer) override
    {
        return make<TutorialStoryRecorder>(executer, _services);
    }

private:
    RecorderServices _services;
};

} // namespace lunko
