#pragma once
// A fresh database per test in a temporary folder, with a user, the role password
// and a small fixture of suite tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/temp_folder.h"
#include "platform/suitedb/database.h"
#include "platform/suitedb/script.h"
#include "server/test_server_database.h"

namespace suitedb::testing {

inline constexpr const char* kUser = "GERENTE";
inline constexpr const char* kPassword = "senha-do-gerente";
inline constexpr const char* kRolePassword = "ROLEPASSWORD0123456789ABCDEFG";

// Suite tables the engine's routines read, and a few to run statements on.
inline constexpr const char* kFixtureSchema = R"SQL(
CREATE TABLE ZAVRO.USUARIO_PERMISSAO (USERNAME VARCHAR2(30), NO_INSERT NUMBER(1), NO_UPDATE NUMBER(1), NO_DELETE NUMBER(1));
CREATE TABLE ZAVRO.USUARIO_EMPRESA (USERNAME VARCHAR2(30), CODIGO_EMPRESA NUMBER(9));
CREATE TABLE ZAVRO_FIS.EMPRESA (
  CODIGO_EMPRESA NUMBER(9) NOT NULL PRIMARY KEY,
  RAZAO_SOCIAL VARCHAR2(60),
  PARTICIPA_CREDITO_COBRANCA NUMBER(1),
  CAPITAL NUMBER(15,2),
  FUNDACAO DATE,
  CODIGO_TEXTO VARCHAR2(10));
CREATE TABLE ZAVRO_VEN.PARAMETROS (
  CODIGO_EMPRESA NUMBER(9) NOT NULL PRIMARY KEY,
  CANCELAR_AUT_PEDIDOS NUMBER(1),
  HR_EXECUCAO_JOB_CANCEL_PEDIDO NUMBER(15,10),
  NUMERO_JOB_CANCEL_PEDIDO NUMBER(9),
  INTEGRA_SAFE_TRACE NUMBER(1));
CREATE TABLE ZAVRO_FIN.CLIENTE (CODIGO_CLIENTE NUMBER(9) NOT NULL PRIMARY KEY, ATIVO_SAFE_TRACE NUMBER(1));
CREATE TABLE ZAVRO_VEN.PARAMETROS_DT_ENTREGA_PED (
  ID_PARAMETROS_DT_ENTREGA_PED NUMBER(9) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA NUMBER(9) NOT NULL,
  DIA_SEMANA NUMBER(1),
  SEQUENCIAL_REGIAO_VENDA NUMBER(9),
  SEQUENCIAL_LINHA NUMBER(9));
CREATE SEQUENCE ZAVRO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED START WITH 1 INCREMENT BY 1;
INSERT INTO ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, PARTICIPA_CREDITO_COBRANCA, CAPITAL, CODIGO_TEXTO) VALUES (1, 'Matriz', 0, 1500.25, '5');
INSERT INTO ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, PARTICIPA_CREDITO_COBRANCA, CAPITAL, CODIGO_TEXTO) VALUES (2, 'Filial', 1, 10, '7');
INSERT INTO ZAVRO_VEN.PARAMETROS (CODIGO_EMPRESA, CANCELAR_AUT_PEDIDOS, INTEGRA_SAFE_TRACE) VALUES (1, 1, 1);
INSERT INTO ZAVRO_VEN.PARAMETROS (CODIGO_EMPRESA, CANCELAR_AUT_PEDIDOS, INTEGRA_SAFE_TRACE) VALUES (2, 1, 0);
INSERT INTO ZAVRO_VEN.PARAMETROS (CODIGO_EMPRESA, CANCELAR_AUT_PEDIDOS, INTEGRA_SAFE_TRACE) VALUES (3, 0, 0);
INSERT INTO ZAVRO_FIN.CLIENTE VALUES (10, 1);
INSERT INTO ZAVRO_FIN.CLIENTE VALUES (11, 0);
INSERT INTO ZAVRO.USUARIO_PERMISSAO VALUES ('GERENTE', 0, 1, NULL);
INSERT INTO ZAVRO.USUARIO_EMPRESA VALUES ('GERENTE', 1);
)SQL";

using TempDir = ::zavro::test_support::TempFolder;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = server_test::createTestDatabase(dir.file("suite.db"));
    db->useMinimalHashCostForTests();
    db->createUser(kUser, kPassword);
    db->setRolePassword("ZAVRO_USER", kRolePassword);
    admin = db->adminSession();
    executeScript(*admin, kFixtureSchema);
  }

  // A user session with the role enabled, as the plug-in's session set-up leaves it.
  std::unique_ptr<Session> userSession() {
    auto s = db->connect(kUser, kPassword);
    run(*s, std::string("SET ROLE ZAVRO_USER IDENTIFIED BY ") + kRolePassword);
    return s;
  }

  static int64_t run(Session& s, const std::string& sql) {
    auto st = s.prepare(sql);
    while (st->step()) {
    }
    return st->rowsAffected();
  }

  // The first column of the first row (Null without rows).
  static Value scalar(Session& s, const std::string& sql) {
    auto st = s.prepare(sql);
    return st->step() ? st->value(0) : Value();
  }

  TempDir dir;
  std::shared_ptr<Database> db;
  std::unique_ptr<Session> admin;
};

// Runs `body` and returns the ORA code of the suitedb::Error it throws (-1 when none).
template <typename Body>
int oraCodeOf(Body body) {
  try {
    body();
  } catch (const Error& e) {
    return e.code();
  }
  return -1;
}

}  // namespace suitedb::testing
