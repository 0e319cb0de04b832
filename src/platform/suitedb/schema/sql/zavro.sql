-- ZAVRO: suite-wide configuration, users' companies and restrictions, auto texts, document
-- models, the parameter history and the units (databases) of the group.

-- The suite's configuration: exactly one row. Columns are read by name
-- ("SELECT <column> FROM ZAVRO.CONFIG_ZAVRO").
CREATE TABLE ZAVRO.CONFIG_ZAVRO (
  PLANO_CONTAS_UNIFICADO     NUMBER(1) DEFAULT 0,
  UTILIZA_ICMS_ST_ANTECIPADO NUMBER(1) DEFAULT 0,
  CALCULO_FATURAMENTO        VARCHAR2(20)
);

-- Companies a database user may work with (read by ZAVRO.PERMISSAO_EMPRESA and the view
-- below). USERNAME upper-case, as USER returns it.
CREATE TABLE ZAVRO.USUARIO_EMPRESA (
  USERNAME       VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA NUMBER(9) NOT NULL REFERENCES ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA),
  PRIMARY KEY (USERNAME, CODIGO_EMPRESA)
);

-- Restrictions of a user (read by ZAVRO.PKG_ZAVRO.GET_NO_INSERT/UPDATE/DELETE): 1 forbids
-- inserting, changing or deleting records in the suite's screens. A user without a row has
-- no restriction.
CREATE TABLE ZAVRO.USUARIO_PERMISSAO (
  USERNAME  VARCHAR2(30) NOT NULL PRIMARY KEY,
  NO_INSERT NUMBER(1),
  NO_UPDATE NUMBER(1),
  NO_DELETE NUMBER(1)
);

-- The companies the session's user may work with; exactly one column, so that
-- "IN (SELECT * FROM ZAVRO.EMPRESAS_PERMITIDAS)" works.
CREATE VIEW ZAVRO.EMPRESAS_PERMITIDAS AS
  SELECT U.CODIGO_EMPRESA
    FROM ZAVRO.USUARIO_EMPRESA U
   WHERE U.USERNAME = USER;

-- Notification processes: 1 due titles, 5 logistics, 7 commercial, …
CREATE TABLE ZAVRO.PROCESSO_NOTIFICACAO (
  ID_PROCESSO_NOTIFICACAO NUMBER(9) NOT NULL PRIMARY KEY,
  DESCRICAO               VARCHAR2(60) NOT NULL
);

-- Texts of e-mail and SMS notifications, each belonging to a process.
CREATE TABLE ZAVRO.AUTO_TEXTO (
  ID_AUTO_TEXTO           NUMBER(9) NOT NULL PRIMARY KEY,
  NOME                    VARCHAR2(60) NOT NULL,
  ASSUNTO                 VARCHAR2(200),
  MENSAGEM                CLOB,
  ID_PROCESSO_NOTIFICACAO NUMBER(9) REFERENCES ZAVRO.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO)
);

CREATE TABLE ZAVRO.MODELO_DOCUMENTO (
  ID_MODELO_DOCUMENTO NUMBER(9) NOT NULL PRIMARY KEY,
  DESCRICAO           VARCHAR2(100) NOT NULL
);

-- Variables a document model uses (for example SEQUENCIAL_ROMANEIO).
CREATE TABLE ZAVRO.MODELO_DOCUMENTO_PARAMETRO (
  ID_MODELO_DOCUMENTO NUMBER(9) NOT NULL REFERENCES ZAVRO.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO),
  NOME                VARCHAR2(60) NOT NULL,
  PRIMARY KEY (ID_MODELO_DOCUMENTO, NOME)
);

-- History of parameter values; the parameters screen shows the versions of the DANFE
-- additional data (NOME_TABELA 'ZAVRO_VEN.PARAMETROS', NOME_CAMPO 'DADOS_ADICIONAIS_DANFE',
-- CHAVE_TABELA 'CODIGO_EMPRESA: <n>'). In the suite a trigger writes it; this substitute has
-- no triggers, so only the demo data and tests write it.
CREATE TABLE ZAVRO.PARAMETRO_LOG (
  USUARIO        VARCHAR2(30),
  DATA_ALTERACAO DATE,
  NOME_TABELA    VARCHAR2(61),
  NOME_CAMPO     VARCHAR2(30),
  CHAVE_TABELA   VARCHAR2(100),
  VALOR_ATUAL    CLOB
);

-- Units of the group: each company's database; DBLINK is only shown.
CREATE TABLE ZAVRO.UNIDADE (
  CODIGO_EMPRESA NUMBER(9) NOT NULL PRIMARY KEY REFERENCES ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA),
  DBLINK         VARCHAR2(60)
);
