/*
 * Tells the injector which class stands behind each interface of the flow: the outer view and
 * controller, then the parental gate, the login and the share screen.
 */
#include "library/modules/createmode/facebook/CreateFacebookModule.h"

#include "library/modules/createmode/facebook/CreateFacebookController.h"

namespace lunko {

void CreateFacebookModule::configure(Injector& injector) const
{
    injector.bind<ICreateFacebookView, CreateFacebookView>();
    injector.bind<ICreateFacebookController, CreateFacebookController>();

    injector.bind<IParentalGateAssets, ParentalGateAssets>();
    injector.bind<IParentalGateView, ParentalGateView>();
    injector.bind<IParentalGateViewController, ParentalGateViewController>();

    // The login view takes `IFacebookLoginAssets`, which gets no binding in this method, so the
    // injector needs one from elsewhere before it can make this view.
    injector.bind<IFacebookLoginView, FacebookLoginView>();
    injector.bind<IFacebookLoginViewController, FacebookLoginViewController>();

    injector.bind<IFacebookShareAssets, FacebookShareAssets>();
    injector.bind<IFacebookShareView, FacebookShareView>();
    injector.bind<IFacebookShareViewController, FacebookShareViewController>();
}

} // namespace lunko
