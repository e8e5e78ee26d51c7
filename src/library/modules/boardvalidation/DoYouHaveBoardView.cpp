#include "library/modules/boardvalidation/DoYouHaveBoardView.h"

namespace lunko {

DoYouHaveBoardView::DoYouHaveBoardView(const Ref<LocalizedTextFieldFactory>& fields)
    : _title(fields->create(styleOf(1500, 400, 60))),
      _description(fields->create(styleOf(1200, 400, 30, /*centerPivot=*/true)))
{}

void DoYouHaveBoardView::startView(Ref<IArmature> armature, Ref<IBoardValidationAssets> assets)
{
    _armature = std::move(armature);
    _armature->play("do_you_have_lunko_board");
    addButton("accept_bt", {this, [this] { _haveBoardEvent.invoke(); }});
    addButton("x_btn", {this, [this] { _noBoardEvent.invoke(); }});
    attach(_title, "do_you_have_lunko_board", assets->getMainTitleText());
    attach(_description, "text_description", assets->getMainDescription());
}

} // namespace lunko
