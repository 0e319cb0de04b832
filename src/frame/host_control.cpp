// ZavroHost_Control: how the library presents its screens when zavro-host runs it
// (see host_interface.h).

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "frame/export_guard.h"
#include "frame/host_interface.h"
#include "frame/host_presentation.h"
#include "frame/host_task.h"
#include "session/transient_query.h"

namespace zavro::frame {

namespace {

// snprintf with "%s" truncates the text to 511 bytes, always ends it with NUL, and copies percent
// signs literally.
void copyText(char (&target)[512], const std::string& text) {
  std::snprintf(target, sizeof target, "%s", text.c_str());
}

// Counts the matching rows on the session's connection, and any count above zero means the company
// exists.
bool companyExists(double company) {
  session::TransientQuery q{"SELECT COUNT(*) FROM ZAVRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :empresa"};
  q.paramByName("empresa").setAsFloat(company);
  q.open();
  return q.field(0).asInteger() > 0;
}

int control(ZavroHostSession* s, int request) {
  // A null session or a different interface version is rejected before internal is read.
  if (!s || s->version != ZAVRO_HOST_INTERFACE_VERSION) return ZAVRO_HOST_BAD_REQUEST;
  // internal holds the presentation made by ATTACH, or null when none is attached.
  auto* current = static_cast<HostPresentation*>(s->internal);
  switch (request) {
    case ZAVRO_HOST_ATTACH: {
      if (current) return ZAVRO_HOST_BAD_REQUEST;
      // The outputs are reset before the presentation is made, so a NOT_AVAILABLE answer still
      // leaves them cleared.
      s->errors = 0;
      s->scriptResult = -1;
      s->screenshots = 0;
      s->lastError[0] = '\0';
      std::unique_ptr<HostPresentation> made = makeHostPresentation(*s);
      if (!made) return ZAVRO_HOST_NOT_AVAILABLE;
      // The observer keeps the session pointer, so the session must stay valid until DETACH clears
      // the observer.
      setExportErrorObserver([s](const std::string& text) {
        ++s->errors;
        copyText(s->lastError, text);
      });
      s->internal = made.release();
      return ZAVRO_HOST_OK;
    }
    case ZAVRO_HOST_RUN:
      if (!current) return ZAVRO_HOST_BAD_REQUEST;
      return current->run() ? ZAVRO_HOST_OK : ZAVRO_HOST_FAILED;
    // Does not require an attached presentation.
    case ZAVRO_HOST_CHECK_COMPANY:
      if (!companyExists(s->company)) {
        copyText(s->lastError,
                 "the company " + std::to_string(static_cast<long long>(s->company)) + " does not exist");
        return ZAVRO_HOST_FAILED;
      }
      return ZAVRO_HOST_OK;
    case ZAVRO_HOST_TASK: {
      std::string failure;
      // A null taskFile is passed on as an empty string.
      if (runHostTask(s->task, s->taskFile ? s->taskFile : "", failure)) return ZAVRO_HOST_OK;
      copyText(s->lastError, failure);
      return ZAVRO_HOST_FAILED;
    }
    case ZAVRO_HOST_DETACH:
      if (!current) return ZAVRO_HOST_BAD_REQUEST;
      // The observer is removed before the presentation is deleted, so no later error is written
      // into this session.
      setExportErrorObserver(nullptr);
      delete current;
      s->internal = nullptr;
      return ZAVRO_HOST_OK;
    default:
      return ZAVRO_HOST_BAD_REQUEST;
  }
}

}  // namespace

void HostPresentation::fail(const std::string& text) {
  copyText(session_.lastError, text);
}

}  // namespace zavro::frame

// No exception leaves the C boundary: a standard exception's text goes into lastError, and
// anything else only returns FAILED.
extern "C" int ZavroHost_Control(ZavroHostSession* session, int request) {
  try {
    return zavro::frame::control(session, request);
  } catch (const std::exception& e) {
    if (session) zavro::frame::copyText(session->lastError, e.what());
    return ZAVRO_HOST_FAILED;
  } catch (...) {
    return ZAVRO_HOST_FAILED;
  }
}
