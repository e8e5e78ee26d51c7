/*
 * Declares the parent view in which the Story Teller's screens are stacked. It keeps no record of
 * what is showing: the controller decides what to add and must remove the same view later. The
 * order of the calls sets the layers, so the controller adds the story first and the selection
 * after it, to lie over the story.
 */
#pragma once

#include "library/modules/storiesmode/storiesinfo/StoriesInfoView.h"
#include "library/modules/storiesmode/story/StoryView.h"

namespace lunko {

/// Holds the Story Teller's screens. Each is added on top.
class IStoriesModeSwitcherView : public virtual IView {
public:
    virtual void addStoriesInfoView(const Ref<IStoriesInfoView>& view) = 0;
    virtual void removeStoriesInfoView(const Ref<IStoriesInfoView>& view) = 0;
    virtual void addStoryView(const Ref<IStoryView>& view) = 0;
    virtual void removeStoryView(const Ref<IStoryView>& view) = 0;
    // Takes any display object, where the other pairs ask for a screen's own interface.
    virtual void addBoardGuideView(const Ref<DisplayObject>& view) = 0;
    virtual void removeBoardGuideView(const Ref<DisplayObject>& view) = 0;
};

class StoriesModeSwitcherView final : public View, public IStoriesModeSwitcherView {
public:
    void addStoriesInfoView(const Ref<IStoriesInfoView>& view) override { addChild(view); }
    void removeStoriesInfoView(const Ref<IStoriesInfoView>& view) override { removeChild(view); }
    void addStoryView(const Ref<IStoryView>& view) override { addChild(view); }
    void removeStoryView(const Ref<IStoryView>& view) override { removeChild(view); }
    void addBoardGuideView(const Ref<DisplayObject>& view) override { addChild(view); }
    void removeBoardGuideView(const Ref<DisplayObject>& view) override { removeChild(view); }
};

} // namespace lunko
