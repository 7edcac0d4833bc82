#pragma once

#include "framework/async/Task.h"
#include "framework/controls/IMessageDialogPresenter.h"
#include "framework/controls/MessageDialog.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QQuickItem;

namespace Framework::Qt {

class QtWindow;

// Shows message dialogs in the window, over its content and each over the one opened before:
// the title, the content and one button per command in order (a Close button when there is
// none). A click answers with the command's index; Escape, and the Close button, dismiss the
// dialog (no index, which the dialog turns into its cancel command); Enter clicks the default
// command. The current presenter for its lifetime; on the GUI thread.
class QtMessageDialogPresenter final : public QObject, public Controls::IMessageDialogPresenter {
    Q_OBJECT

public:
    explicit QtMessageDialogPresenter(QtWindow& window);
    // Dismisses the dialogs still open.
    ~QtMessageDialogPresenter() override;
    QtMessageDialogPresenter(const QtMessageDialogPresenter&) = delete;
    QtMessageDialogPresenter& operator=(const QtMessageDialogPresenter&) = delete;

    Task<std::optional<std::size_t>> ShowAsync(const Controls::MessageDialog& dialog) override;

    // The items of the open dialogs, the one on top last.
    std::vector<QQuickItem*> OpenDialogs() const;

private slots:
    void OnChosen(int index);

private:
    struct Open;
    struct Answer;

    std::shared_ptr<Open> Show(const Controls::MessageDialog& dialog);
    void Close(const std::shared_ptr<Open>& open, std::optional<std::size_t> choice);

    QtWindow& window_;
    std::vector<std::shared_ptr<Open>> open_;
};

} // namespace Framework::Qt
