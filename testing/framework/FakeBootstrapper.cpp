#include "testing/framework/FakeBootstrapper.h"

namespace Framework::Testing {

Task<void> FakeBootstrapper::OnStartAsync(Startup::StartKind /*startKind*/, const Startup::ActivatedEventArgs& /*args*/)
{
    co_return;
}

Navigation::INavigationService& FakeBootstrapper::CreateNavigationService(Startup::BackButton /*backButton*/,
                                                                          Startup::ExistingContent /*existingContent*/)
{
    navigationServices_.push_back(std::make_unique<FakeNavigationService>(dispatcher_));
    return *navigationServices_.back();
}

} // namespace Framework::Testing
