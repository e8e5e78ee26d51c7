/*
 * Turns the JSON of a story into typed nodes, from the bottom up. Each visit takes the finished
 * children out of _nodes, makes the parent and files it under the address of its JSON. The
 * document must therefore stay in place and unchanged during the walk, and children must be
 * visited before their parents.
 */
#include "library/modules/storiesmode/parse/DynamicToStaticStoryVisitor.h"

#include "library/modules/storiesmode/parse/StoryDocument.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/core/Error.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<DynamicToStaticStoryVisitor>();

} // namespace

template <class Node>
Ref<Node> DynamicToStaticStoryVisitor::take(const nlohmann::json& dynamicNode)
{
    // Extracting removes the entry, so a second parent asking for the same part gets the error
    // below. A node of the wrong kind, such as a clip where a choice belongs, ends there too.
    const auto entry = _nodes.extract(&dynamicNode);
    if (Ref<Node> node = entry ? std::dynamic_pointer_cast<Node>(entry.mapped()) : nullptr)
        return node;
    throw Error("DynamicToStaticStoryVisitor: could not find node for dynamic object:" +
                StoryDocument::describe(dynamicNode));
}

void DynamicToStaticStoryVisitor::visitOptionNode(const nlohmann::json& option)
{
    const auto node = make<OptionNode>(StoryDocument::textOf(option, StoryDocument::FIGURE),
                                       StoryDocument::textOf(option, StoryDocument::LOCATION),
                                       StoryDocument::textOf(option, StoryDocument::EVENT),
                                       take<VideoNode>(StoryDocument::valueOf(option, StoryDocument::NEXT)));
    LOGGER.debug("Created option node: {0}", node);
    _nodes[&option] = node;
}

void DynamicToStaticStoryVisitor::visitChoiceNode(const nlohmann::json& choice)
{
    std::vector<Ref<OptionNode>> options;
    // Keeps the options in the document's order. A choice without a list of options gets an empty
    // one and no error.
    for (const nlohmann::json& option : StoryDocument::optionsOf(choice))
        options.push_back(take<OptionNode>(option));
    const auto node = make<ChoiceNode>(StoryDocument::textOf(choice, StoryDocument::AUDIO), std::move(options));
    LOGGER.debug("Created choice node: {0}", node);
    _nodes[&choice] = node;
}

void DynamicToStaticStoryVisitor::visitVideoNode(const nlohmann::json& clip)
{
    // A clip without a set "next" ends its branch and gets a null choice.
    const Ref<ChoiceNode> choice =
        StoryDocument::hasNext(clip) ? take<ChoiceNode>(StoryDocument::valueOf(clip, StoryDocument::NEXT)) : nullptr;
    // Overwritten by each clip, so the one left at the end is the one visited last, the root.
    _lastClip = make<VideoNode>(StoryDocument::textOf(clip, StoryDocument::VIDEO), StoryDocument::isAudioDisabled(clip),
                                choice);
    LOGGER.debug("Created video node: {0}", _lastClip);
    _nodes[&clip] = _lastClip;
}

} // namespace lunko
