/*
 * Shows each dialog as an item in the window's dialog layer and turns its answer into the result
 * of a coroutine. ShowAsync has Show build the item and list it in open_, then waits on Answer.
 * The item's chosen signal reaches OnChosen, which finds the dialog by its item, and Close records
 * the choice and resumes the coroutine.
 */
#include "framework/qt/QtMessageDialogPresenter.h"

#include "framework/qt/QtElement.h"
#include "framework/qt/QtWindow.h"

#include <QQuickItem>
#include <QStringList>

#include <algorithm>
#include <coroutine>
#include <stdexcept>
#include <utility>

namespace Framework::Qt {

// State shared by open_ and the showing coroutine, which still reads choice after the list has
// dropped the dialog. An empty choice means dismissed once answered is true; waiting is null until
// the coroutine suspends.
struct QtMessageDialogPresenter::Open {
    std::unique_ptr<QtElement> view;
    std::size_t commandCount = 0;
    bool answered = false;
    std::optional<std::size_t> choice;
    std::coroutine_handle<> waiting;
};

// Suspends the showing coroutine until the dialog is answered. A plain pointer: the coroutine
// keeps the dialog, and GCC 12 may destroy an awaiter's members twice.
struct QtMessageDialogPresenter::Answer {
    Open* open;

    // A dialog answered before the wait must not suspend, since nothing would resume it.
    bool await_ready() const noexcept { return open->answered; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept { open->waiting = handle; }
    void await_resume() const noexcept {}
};

QtMessageDialogPresenter::QtMessageDialogPresenter(QtWindow& window) : window_(window)
{
    SetCurrent(this);
}

QtMessageDialogPresenter::~QtMessageDialogPresenter()
{
    while (!open_.empty()) {
        Close(open_.back(), std::nullopt);
    }
    try {
        // Another presenter may have become current since; its registration is left alone.
        if (&Current() == this) {
            SetCurrent(nullptr);
        }
    } catch (const std::logic_error&) {
        // None is current: nothing to clear.
    }
}

Task<std::optional<std::size_t>> QtMessageDialogPresenter::ShowAsync(const Controls::MessageDialog& dialog)
{
    // The dialog is read only in Show, so the reference is not used after the suspension.
    const std::shared_ptr<Open> open = Show(dialog);
    co_await Answer{open.get()};
    co_return open->choice;
}

std::vector<QQuickItem*> QtMessageDialogPresenter::OpenDialogs() const
{
    std::vector<QQuickItem*> items;
    for (const auto& open : open_) {
        items.push_back(&open->view->Item());
    }
    return items;
}

void QtMessageDialogPresenter::OnChosen(int index)
{
    const auto found =
        std::ranges::find_if(open_, [this](const auto& open) { return &open->view->Item() == sender(); });
    // A closed dialog's item lives until its deferred deletion; a choice it still sends finds no
    // entry and is ignored.
    if (found == open_.end()) {
        return;
    }
    const std::shared_ptr<Open> open = *found;
    // With two commands, 0 and 1 are answers, while -1 or 2 dismisses. Without commands every
    // index dismisses.
    const bool isCommand = index >= 0 && static_cast<std::size_t>(index) < open->commandCount;
    Close(open, isCommand ? std::optional<std::size_t>(static_cast<std::size_t>(index)) : std::nullopt);
}

std::shared_ptr<QtMessageDialogPresenter::Open> QtMessageDialogPresenter::Show(const Controls::MessageDialog& dialog)
{
    auto open = std::make_shared<Open>();
    open->view = std::make_unique<QtElement>("qrc:/Framework/Qt/MessageDialog.qml", window_.Engine());
    open->commandCount = dialog.Commands().size();
    QQuickItem& item = open->view->Item();
    QStringList labels;
    for (const Controls::UICommand& command : dialog.Commands()) {
        labels.push_back(QString::fromStdString(command.Label()));
    }
    item.setProperty("title", QString::fromStdString(dialog.Title()));
    item.setProperty("content", QString::fromStdString(dialog.Content()));
    item.setProperty("commands", labels);
    item.setProperty("defaultIndex", static_cast<int>(dialog.DefaultCommandIndex()));
    connect(&item, SIGNAL(chosen(int)), this, SLOT(OnChosen(int)));
    open->view->PlaceIn(window_.DialogLayer(), window_.ShownTheme());
    // Only an item in a window can have active focus, so this follows the placing; key presses
    // then go to the dialog.
    item.forceActiveFocus();
    open_.push_back(open);
    return open;
}

void QtMessageDialogPresenter::Close(const std::shared_ptr<Open>& open, std::optional<std::size_t> choice)
{
    std::erase(open_, open);
    open->answered = true;
    open->choice = choice;
    // Frees the item on the next turn: this may run inside its own click handler.
    open->view.reset();
    // The choice is stored by now, as the coroutine reads it as soon as it resumes. Clearing the
    // handle first keeps it from being resumed twice.
    if (const std::coroutine_handle<> waiting = std::exchange(open->waiting, nullptr)) {
        // Ends the showing coroutine only; whoever awaits it resumes through its own context.
        waiting.resume();
    }
}

} // namespace Framework::Qt
