#include "testing/framework/FakeMessageDialogPresenter.h"

namespace Framework::Testing {

FakeMessageDialogPresenter::FakeMessageDialogPresenter()
{
    SetCurrent(this);
}

FakeMessageDialogPresenter::~FakeMessageDialogPresenter()
{
    SetCurrent(nullptr);
}

Task<std::optional<std::size_t>> FakeMessageDialogPresenter::ShowAsync(const Controls::MessageDialog& dialog)
{
    shown_.push_back(dialog);
    co_return answer_;
}

} // namespace Framework::Testing
