#pragma once
// Qt's own messages, less the notices a user takes for faults: the offscreen platform's
// "This plugin does not support propagateSizeHints()" (once per picture) and the notice that
// XDG_RUNTIME_DIR is not set (Qt then uses a private folder of its own). Every other message
// goes where Qt sends it.

#include <string_view>

namespace zavro::ui::qt {

// Installs the filter (once); call it before the application object is made, which already
// reports the runtime folder.
void installMessageFilter();

// Whether the filter keeps a message of this text from the user.
bool isSilencedMessage(std::string_view text);

}  // namespace zavro::ui::qt
