#pragma once

#include "library/modules/storiesmode/parse/StoryTreeWalker.h"
#include "library/modules/storiesmode/play/StoryNodes.h"

#include <map>

namespace lunko {

/// Builds the nodes of a valid story in one walk, each from the nodes below it.
class DynamicToStaticStoryVisitor final : public IStoryVisitor {
public:
    void visitChoiceNode(const nlohmann::json& choice) override;
    void visitVideoNode(const nlohmann::json& clip) override;
    void visitOptionNode(const nlohmann::json& option) override;

    /// The clip made last, which after a whole walk is the story's first.
    const Ref<VideoNode>& staticStoryTree() const { return _lastClip; }

private:
    /// Gives up the node made for that part of the document, so that it gets exactly one parent.
    template <class Node>
    Ref<Node> take(const nlohmann::json& dynamicNode);

    std::map<const nlohmann::json*, Ref<IStoryNode>> _nodes;
    Ref<VideoNode> _lastClip;
};

} // namespace lunko
