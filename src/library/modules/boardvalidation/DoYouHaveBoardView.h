#pragma once

#include "library/modules/boardvalidation/BoardValidationAssets.h"
#include "library/modules/boardvalidation/BoardValidationPage.h"

namespace lunko {

/// The question. Its buttons stay live for as long as the armature shows them.
class IDoYouHaveBoardView : public virtual IView {
public:
    virtual void startView(Ref<IArmature> armature, Ref<IBoardValidationAssets> assets) = 0;
    virtual SingleEvent<>& haveBoardEvent() = 0;
    virtual SingleEvent<>& noBoardEvent() = 0;
};

class DoYouHaveBoardView final : public BoardValidationPage, public IDoYouHaveBoardView {
public:
    explicit DoYouHaveBoardView(const Ref<LocalizedTextFieldFactory>& fields);

    void startView(Ref<IArmature> armature, Ref<IBoardValidationAssets> assets) override;
    SingleEvent<>& haveBoardEvent() override { return _haveBoardEvent; }
    SingleEvent<>& noBoardEvent() override { return _noBoardEvent; }

private:
    Field _title;
    Field _description;
    SingleEvent<> _haveBoardEvent;
    SingleEvent<> _noBoardEvent;
};

} // namespace lunko
