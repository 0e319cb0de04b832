#pragma once
// A substitute database per test (a user, the role's password and the few suite
// tables the session routines read) and the library's session object connected to
// it, as DBSyncXE leaves it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/temp_folder.h"
#include "platform/db/format.h"
#include "platform/suitedb/database.h"
#include "platform/suitedb/script.h"
#include "session/global_library.h"

namespace zavro::testing {

inline constexpr const char* kUser = "GERENTE";
inline constexpr const char* kPassword = "Senha=do-Gerente";
inline constexpr const char* kRolePassword = "ROLE0PASSWORD0123456789ABCDEF";  // 29 letters and digits

inline constexpr const char* kSessionSchema = R"SQL(
CREATE TABLE ZAVRO.CONFIG_ZAVRO (PLANO_CONTAS_UNIFICADO NUMBER(1) DEFAULT 0, CALCULO_FATURAMENTO VARCHAR2(20));
INSERT INTO ZAVRO.CONFIG_ZAVRO (PLANO_CONTAS_UNIFICADO, CALCULO_FATURAMENTO) VALUES (1, 'NORMAL');
CREATE TABLE ZAVRO_VEN.CATEGORIA_PEDIDO (
  SEQUENCIAL_CATEGORIA_PEDIDO NUMBER(9) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR2(40), ATIVA NUMBER(1));
INSERT INTO ZAVRO_VEN.CATEGORIA_PEDIDO VALUES (1, 'Venda', 1);
INSERT INTO ZAVRO_VEN.CATEGORIA_PEDIDO VALUES (2, 'Bonificação', 0);
INSERT INTO ZAVRO_VEN.CATEGORIA_PEDIDO VALUES (3, 'Troca', NULL);
CREATE TABLE ZAVRO_VEN.ENTIDADE (ID_ENTIDADE NUMBER(9) NOT NULL PRIMARY KEY, NOME VARCHAR2(40), ATIVA NUMBER(1));
INSERT INTO ZAVRO_VEN.ENTIDADE VALUES (7, 'Cooperativa', 1);
INSERT INTO ZAVRO_VEN.ENTIDADE VALUES (8, 'Sindicato', 0);
CREATE TABLE ZAVRO_VEN.LAYOUT_EXP (ID_LAYOUT_EXP NUMBER(9) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR2(40), ATIVO NUMBER(1));
INSERT INTO ZAVRO_VEN.LAYOUT_EXP VALUES (4, 'Padrão', 1);
INSERT INTO ZAVRO_VEN.LAYOUT_EXP VALUES (5, 'Antigo', 0);
CREATE TABLE ZAVRO_VEN.TIPOS_COLUNA (
  ID NUMBER(9) NOT NULL PRIMARY KEY, N2 NUMBER(2), N4 NUMBER(4), N8 NUMBER(8), N9 NUMBER(9),
  VALOR NUMBER(15,2), QUANDO DATE, NOME VARCHAR2(20));
INSERT INTO ZAVRO_VEN.TIPOS_COLUNA VALUES (1, 12, 1234, 12345678, 123456789, 1500.25, NULL, 'um');
CREATE SEQUENCE ZAVRO_VEN.SQ_TESTE START WITH 5 INCREMENT BY 1;
)SQL";

using TempFolder = ::zavro::test_support::TempFolder;

// Creates the fixture database file and returns the engine's handle on it (for the
// clock offset and administration).
inline std::shared_ptr<suitedb::Database> createSessionDatabase(const std::string& path) {
  auto db = suitedb::Database::create(path);
  db->useMinimalHashCostForTests();
  db->createUser(kUser, kPassword);
  db->setRolePassword("ZAVRO_USER", kRolePassword);
  suitedb::executeScript(*db->adminSession(), kSessionSchema);
  return db;
}

// The session object of the library, made the library-wide Global_Library.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db::formatSettings().decimalSeparator = ',';
    database = createSessionDatabase(dir.file("suite.db"));
    library = std::make_unique<session::TGlobal_Library>();
    library->setRolePasswordSource([this] { return session::SecretText{rolePassword}; });
    session::Global_Library = library.get();
  }
  void TearDown() override {
    session::Global_Library = nullptr;
    library.reset();
  }

  db::Connection& connection() { return library->DBXConnection; }

  // Connects as DBSyncXE would, with the given "DEFAULT COMPANY" (empty: none).
  void connect(const std::string& company = "1") {
    connection().setDatabase(dir.file("suite.db"));
    connection().setUserName(kUser);
    connection().setPassword(kPassword);
    connection().setParam(session::kDefaultCompanyParam, company);
    connection().open();
  }

  TempFolder dir;
  std::shared_ptr<suitedb::Database> database;
  std::unique_ptr<session::TGlobal_Library> library;
  std::string rolePassword = kRolePassword;
};

}  // namespace zavro::testing
