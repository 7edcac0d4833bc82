/*
 * Supplies default navigation callbacks that ignore their arguments and finish at once, so a
 * derived view model overrides just the ones it needs.
 */
#include "app/mvvm/ViewModelBase.h"

namespace Zandrell::Mvvm {

Framework::Task<void> ViewModelBase::OnNavigatedToAsync(Platform::Object /*parameter*/,
                                                        Framework::Navigation::NavigationMode /*mode*/,
                                                        Framework::Navigation::StateDictionary& /*state*/)
{
    // The statement makes this function a coroutine; with an empty body no Task would be returned.
    co_return;
}

Framework::Task<void> ViewModelBase::OnNavigatedFromAsync(Framework::Navigation::StateDictionary& /*state*/,
                                                          bool /*suspending*/)
{
    co_return;
}

Framework::Task<void> ViewModelBase::OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& /*args*/)
{
    co_return;
}

} // namespace Zandrell::Mvvm
