/*
 * Builds the settings category page from its markup and turns clicks in its list into view model
 * commands. The constructor connects the named elements, finds the list and relays its itemClicked
 * signal to SettingItems_ItemClick, which unwraps the clicked item and executes the command.
 */
#include "app/Views/SettingsPage.h"

#include "app/Views/SignalRelay.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "framework/controls/ItemClickEventArgs.h"
#include "framework/qt/QtValueConverter.h"
#include "platform/foundation/DebugLog.h"
#include "platform/foundation/Object.h"

#include <QQuickItem>

#include <memory>
#include <stdexcept>

namespace Zandrell::Views {

const Framework::Qt::QtNameTable<SettingsPage>& SettingsPage::Names()
{
    static const Framework::Qt::QtNameTable<SettingsPage> names{
        {"AdaptiveVisualStateGroup", &SettingsPage::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &SettingsPage::visualStateNarrow_},
        {"VisualStateNormal", &SettingsPage::visualStateNormal_},
        {"VisualStateWide", &SettingsPage::visualStateWide_}};
    return names;
}

SettingsPage::SettingsPage(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPage.xaml", &viewModel), viewModel_(viewModel)
{
    ConnectNames();
    // The list is not in Names(), so it is looked up by objectName here. findChild gives null when
    // nothing matches, and the page then fails to construct.
    auto* list = Item().findChild<QObject*>(QStringLiteral("SettingItemsList"));
    if (list == nullptr) {
        throw std::runtime_error("The settings page has no category list");
    }
    // The relay is a child of Item(), so the captured this is not called once that item is
    // destroyed.
    SignalRelay::Connect(*list, "itemClicked(QVariant)", Item(),
                         [this](const QVariant& item) { SettingItems_ItemClick(item); });
}

void SettingsPage::SettingItems_ItemClick(const QVariant& item)
{
    // Nothing may leave a handler that the event loop called; a click that fails opens nothing.
    try {
        // The list shows the items' adapters, which give back the items themselves.
        const Platform::Object clicked = Framework::Qt::QtValueConverter::ToObject(item);
        // The settings part is fetched on each click, not kept by the page.
        viewModel_.SettingsPartViewModel()->SettingsItemClickedCommand().Execute(
            Platform::Object::FromReference(std::make_shared<Framework::Controls::ItemClickEventArgs>(
                Framework::Controls::ItemClickEventArgs{clicked})));
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
    }
}

} // namespace Zandrell::Views
