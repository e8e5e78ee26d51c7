#pragma once

#include "library/modules/tutorialmode/IMainTutorialAssets.h"

namespace lunko {

/// The host's speech bubble, which holds the picture of a location or of a friend. It starts hidden.
class InformationBubble final : public virtual Object {
public:
    explicit InformationBubble(IMainTutorialAssets& assets);

    /// Beside a host who stands in a close-up, or else beside one who has come in from the side.
    void show(std::string_view alias, bool isInLocation = false);
    void hide() { display()->setVisible(false); }
    Ref<Sprite> display() const { return _armature->display(); }

private:
    void onDestroy() override { _armature->destroy(); }

    Ref<PooledArmature> _armature;
};

} // namespace lunko
