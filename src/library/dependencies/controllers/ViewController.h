#pragma once

#include "library/dependencies/views/View.h"

#include <string>

namespace lunko {

class IViewController : public virtual Object {
public:
    static constexpr int ON_TOP = -1;

    /// Pauses its own view and shows the controller's on top. Throws while another is shown. Whoever made the
    /// controller still owns it.
    virtual void presentModalViewController(Ref<IViewController> controller) = 0;
    /// Does nothing without a modal controller.
    virtual void dismissModalViewController(bool destroyModalViewController = false) = 0;

    virtual void presentView(const Ref<IView>& view, int index = ON_TOP) = 0;
    virtual const Ref<IView>& view() const = 0;
    /// Takes the view off its parent, intact, and gives the index that it had in this controller's view, or -1.
    virtual int unpresentView(const Ref<IView>& view) = 0;

    /// These reach the modal controller while there is one, and else the view.
    virtual void pause() = 0;
    virtual void resume() = 0;

    /// The name of its class.
    std::string toString() const;
};

/// Owns its view and destroys it with itself. Whoever presented the view unpresents it.
class ViewController : public virtual IViewController {
public:
    explicit ViewController(Ref<IView> view) : _ownView(std::move(view)) {}

    void presentModalViewController(Ref<IViewController> controller) override;
    void dismissModalViewController(bool destroyModalViewController = false) override;
    void presentView(const Ref<IView>& view, int index = ON_TOP) override;
    const Ref<IView>& view() const override { return _ownView; }
    int unpresentView(const Ref<IView>& view) override;
    void pause() override;
    void resume() override;

protected:
    /// -1 when it is not a child of this controller's view.
    int getViewIndex(const Ref<IView>& view) const { return _ownView->getChildIndex(view); }
    void onDestroy() override;

private:
    Ref<IView> _ownView;
    Ref<IViewController> _modalViewController;
};

} // namespace lunko
