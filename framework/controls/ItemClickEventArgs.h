#pragma once

#include "platform/foundation/Object.h"

namespace Framework::Controls {

// What a list raises when one of its items is clicked: the clicked item, boxed as the list
// holds it (for a list bound to a std::vector<std::shared_ptr<T>>, a reference to the T).
// A command bound to the click receives it boxed as a reference to this record:
//   command.Execute(Platform::Object::FromReference(std::make_shared<ItemClickEventArgs>(ItemClickEventArgs{item})));
struct ItemClickEventArgs {
    Platform::Object ClickedItem;
};

} // namespace Framework::Controls
