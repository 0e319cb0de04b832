#pragma once
// What the script driver needs of the library around the screens: the record and
// queries a form declares (session::FormData) and statements on the session.

#include "platform/ui/script/script_context.h"

namespace zavro::frame {

class SessionScriptContext : public ui::ScriptContext {
 public:
  db::Dataset* editedRecord(ui::Form& form) override;
  db::Dataset* namedQuery(ui::Form& form, std::string_view name) override;
  std::string queryText(std::string_view statement) override;
  void execute(std::string_view statement) override;
};

}  // namespace zavro::frame
