// The engine on any statement text, as an ordinary user with the role: PL/SQL
// blocks are parsed and interpreted, other texts translated and run by SQLite.
// Every outcome is a result or an ORA error; each input's work is rolled back.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/suitedb/database.h"
#include "platform/suitedb/script.h"

namespace {

constexpr const char* kPassword = "fuzz";
constexpr const char* kRolePassword = "FUZZROLEPASSWORD0123456789ABC";

constexpr const char* kSchema = R"SQL(
CREATE TABLE ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(9) NOT NULL PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60));
CREATE TABLE ZAVRO_VEN.PARAMETROS (CODIGO_EMPRESA NUMBER(9) NOT NULL PRIMARY KEY, HORA NUMBER(15,10));
CREATE SEQUENCE ZAVRO_VEN.SQ_PARAMETROS START WITH 1 INCREMENT BY 1;
INSERT INTO ZAVRO_FIS.EMPRESA VALUES (1, 'Matriz');
INSERT INTO ZAVRO_VEN.PARAMETROS VALUES (1, 0.25);
)SQL";

std::unique_ptr<suitedb::Session> openSession() {
  char folder[] = "/tmp/zavro-fuzz-XXXXXX";
  if (!mkdtemp(folder)) abort();
  auto db = suitedb::Database::create(std::string(folder) + "/fuzz.db");
  db->useMinimalHashCostForTests();
  db->createUser("GERENTE", kPassword);
  db->setRolePassword("ZAVRO_USER", kRolePassword);
  suitedb::executeScript(*db->adminSession(), kSchema);
  auto session = db->connect("GERENTE", kPassword);
  session->prepare(std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword)->step();
  return session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<suitedb::Session> session = openSession();
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    session->startTransaction();
    auto st = session->prepare(text);
    for (int rows = 0; rows < 1000 && st->step(); ++rows) {
    }
  } catch (const suitedb::Error&) {
  }
  try {
    session->rollback();
  } catch (const suitedb::Error&) {
  }
  return 0;
}
