/*
 * Installs a Qt message handler, at most once. It drops messages that begin with a listed prefix
 * and passes every other message to the handler it replaced, or prints it formatted to stderr when
 * there was none.
 */
#include "platform/ui/qt/message_filter.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <mutex>

namespace zavro::ui::qt {
namespace {

// Beginnings of the silenced messages.
constexpr std::string_view kSilenced[] = {
    "This plugin does not support propagateSizeHints()",
    "QStandardPaths: XDG_RUNTIME_DIR not set",
};

QtMessageHandler previousHandler = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (isSilencedMessage(message.toStdString())) return;
  if (previousHandler) {
    previousHandler(type, context, message);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

bool isSilencedMessage(std::string_view text) {
  for (std::string_view silenced : kSilenced)
    if (text.starts_with(silenced)) return true;
  return false;
}

void installMessageFilter() {
  static std::once_flag installed;
  // A second install would return filter itself as the previous handler, and the filter would then
  // call itself forever.
  std::call_once(installed, [] { previousHandler = qInstallMessageHandler(filter); });
}

}  // namespace zavro::ui::qt
