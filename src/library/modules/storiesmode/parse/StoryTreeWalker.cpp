/*
 * Walks a story document depth first through three functions that call each other in a circle: a
 * clip leads to a choice, a choice to its options, an option to the next clip. Each one hands its
 * own node to the visitor only after returning from below.
 */
#include "library/modules/storiesmode/parse/StoryTreeWalker.h"

#include "library/modules/storiesmode/parse/StoryDocument.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/core/TypeName.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

using nlohmann::json;

const auto LOGGER = LogManager::getLogger<StoryTreeWalker>();

void stepIntoClip(const json& clip, IStoryVisitor& visitor);

void stepIntoOption(const json& option, IStoryVisitor& visitor)
{
    if (StoryDocument::hasNext(option))
        stepIntoClip(option[StoryDocument::NEXT], visitor);
    visitor.visitOptionNode(option);
}

void stepIntoChoice(const json& choice, IStoryVisitor& visitor)
{
    // If clip A leads to a choice with option X to clip B and option Y to clip C, the visitor gets
    // B, X, C, Y, the choice, then A.
    for (const json& option : StoryDocument::optionsOf(choice))
        stepIntoOption(option, visitor);
    visitor.visitChoiceNode(choice);
}

void stepIntoClip(const json& clip, IStoryVisitor& visitor)
{
    // A clip without a next choice ends its branch, and with it the recursion.
    if (StoryDocument::hasNext(clip))
        stepIntoChoice(clip[StoryDocument::NEXT], visitor);
    visitor.visitVideoNode(clip);
}

} // namespace

void StoryTreeWalker::walk(const json& root, IStoryVisitor& visitor) const
{
    LOGGER.debug("Story Tree Walker: walking on tree with root: {0} with visitor: {1}", StoryDocument::describe(root),
                 unqualifiedName(typeid(visitor)));
    stepIntoClip(root, visitor);
}

} // namespace lunko
