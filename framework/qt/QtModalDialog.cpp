/*
 * Keeps two exchangeable contents in named hosts of the dialog's markup, and two flags that share
 * one change event. Both content setters go through Replace, which keeps the item tree and the
 * shared ownership in step.
 */
#include "framework/qt/QtModalDialog.h"

#include "framework/qt/QtItemPlacement.h"

#include <QQuickItem>

#include <utility>

namespace Framework::Qt {

QtModalDialog::QtModalDialog() : QtElement("qrc:/Framework/Qt/ModalDialog.qml") {}

QtModalDialog::~QtModalDialog()
{
    // Others may share the contents and outlive the dialog, so they are taken out while its item
    // still exists.
    SetContent(nullptr);
    SetModalContent(nullptr);
}

void QtModalDialog::SetContent(std::shared_ptr<Controls::IFrameworkElement> content)
{
    Replace(content_, std::move(content), "ContentHost");
}

void QtModalDialog::SetModalContent(std::shared_ptr<Controls::IFrameworkElement> modalContent)
{
    Replace(modalContent_, std::move(modalContent), "ModalContentHost");
}

void QtModalDialog::SetIsModal(bool isModal)
{
    if (isModal == isModal_) {
        return;
    }
    isModal_ = isModal;
    Item().setProperty("isModal", isModal);
    modalChanged_.Invoke();
}

void QtModalDialog::SetDisableBackButtonWhenModal(bool disable)
{
    if (disable == disableBackButton_) {
        return;
    }
    disableBackButton_ = disable;
    modalChanged_.Invoke();
}

void QtModalDialog::Replace(std::shared_ptr<Controls::IFrameworkElement>& slot,
                            std::shared_ptr<Controls::IFrameworkElement> element, const char* host)
{
    // Without this check, the same element would be placed and then taken out again.
    if (element == slot) {
        return;
    }
    // The new element goes first: if Require rejects it, the old one stays shown and held.
    if (element) {
        Require(*element).PlaceIn(QtItemPlacement::FindItem(Item(), QString::fromUtf8(host)), Theme());
    }
    if (slot) {
        Require(*slot).TakeOut();
    }
    slot = std::move(element);
}

} // namespace Framework::Qt
