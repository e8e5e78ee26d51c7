/*
 * Gathers the five screen controllers of the first-run flow in one object, so that the flow takes
 * a single dependency instead of five. The interface hands them out, and the class below merely
 * stores what its constructor receives.
 */
#pragma once

#include "runtime/core/Object.h"

namespace lunko {

// Declarations are enough for passing references around; code that calls a screen must include
// that screen's own header, as the flow's source does.
class IBoardValidationViewController;
class IConsumerProfileViewController;
class IDownloadModeViewController;
class ILanguagesViewController;
class ISplashScreenViewController;

/// The screens of the first-run flow. All of them exist from the start, whether or not they will be shown.
class IAppInitializationViewControllerControllers : public virtual Object {
public:
    // The getters return a reference to the stored Ref, so it is valid only as long as this object
    // lives. A caller that needs the screen for longer must copy the Ref.
    virtual const Ref<ISplashScreenViewController>& splashScreenViewController() const = 0;
    virtual const Ref<IDownloadModeViewController>& downloadViewController() const = 0;
    virtual const Ref<ILanguagesViewController>& languageModeViewController() const = 0;
    virtual const Ref<IBoardValidationViewController>& boardValidationViewController() const = 0;
    virtual const Ref<IConsumerProfileViewController>& consumerProfileViewController() const = 0;
};

class AppInitializationViewControllerControllers final : public IAppInitializationViewControllerControllers {
public:
    // The references are taken by value and moved into place. None is checked for null, and the
    // flow dereferences all five, so each must be given.
    AppInitializationViewControllerControllers(Ref<ISplashScreenViewController> splash,
                                               Ref<IDownloadModeViewController> download,
                                               Ref<ILanguagesViewController> languages,
                                               Ref<IBoardValidationViewController> boardValidation,
                                               Ref<IConsumerProfileViewController> consumerProfile)
        : _splash(std::move(splash)), _download(std::move(download)), _languages(std::move(languages)),
          _boardValidation(std::move(boardValidation)), _consumerProfile(std::move(consumerProfile))
    {}

    const Ref<ISplashScreenViewController>& splashScreenViewController() const override { return _splash; }
    const Ref<IDownloadModeViewController>& downloadViewController() const override { return _download; }
    const Ref<ILanguagesViewController>& languageModeViewController() const override { return _languages; }
    const Ref<IBoardValidationViewController>& boardValidationViewController() const override
    {
        return _boardValidation;
    }
    const Ref<IConsumerProfileViewController>& consumerProfileViewController() const override
    {
        return _consumerProfile;
    }

private:
    // Holding a screen here does not end it: the flow destroys all five in its own onDestroy.
    Ref<ISplashScreenViewController> _splash;
    Ref<IDownloadModeViewController> _download;
    Ref<ILanguagesViewController> _languages;
    Ref<IBoardValidationViewController> _boardValidation;
    Ref<IConsumerProfileViewController> _consumerProfile;
};

} // namespace lunko
