#pragma once

#include "runtime/core/Object.h"

#include <nlohmann/json_fwd.hpp>

namespace lunko {

/// Gets each node of a story document as it stands in the file, to be read with StoryDocument.
class IStoryVisitor {
public:
    virtual ~IStoryVisitor() = default;

    virtual void visitChoiceNode(const nlohmann::json& choice) = 0;
    virtual void visitVideoNode(const nlohmann::json& clip) = 0;
    virtual void visitOptionNode(const nlohmann::json& option) = 0;
};

class IStoryTreeWalker : public virtual Object {
public:
    /// Visits every node after all the nodes below it, and a choice's options in their order, so the first clip comes
    /// last. It recurses: get the document from `readJsonFile`, which bounds its depth.
    virtual void walk(const nlohmann::json& root, IStoryVisitor& visitor) const = 0;
};

class StoryTreeWalker final : public IStoryTreeWalker {
public:
    void walk(const nlohmann::json& root, IStoryVisitor& visitor) const override;
};

} // namespace lunko
