#include "frame/script_context.h"

#include "platform/ui/form.h"
#include "session/form_data.h"
#include "session/transient_query.h"

namespace zavro::frame {

db::Dataset* SessionScriptContext::editedRecord(ui::Form& form) {
  auto* data = dynamic_cast<session::FormData*>(&form);
  return data ? data->editedRecord() : nullptr;
}

db::Dataset* SessionScriptContext::namedQuery(ui::Form& form, std::string_view name) {
  auto* data = dynamic_cast<session::FormData*>(&form);
  return data ? data->namedQuery(name) : nullptr;
}

std::string SessionScriptContext::queryText(std::string_view statement) {
  session::TransientQuery q{statement};
  q.open();
  return q.isEmpty() ? std::string() : q.field(0).asString();
}

void SessionScriptContext::execute(std::string_view statement) {
  session::TransientQuery q{statement};
  q.execSql();
}

}  // namespace zavro::frame
