-- ZAVRO_FIS: companies of the group, their branch relation, chart of accounts, freight
-- modalities of the electronic invoice and tax kinds.

-- A company of the group. PARTICIPA_CREDITO_COBRANCA may be NULL (read as "not taking part").
-- EMPRESA_PLANO_CONTAS_ESPELHO names the company whose chart of accounts this one mirrors.
CREATE TABLE ZAVRO_FIS.EMPRESA (
  CODIGO_EMPRESA               NUMBER(9) NOT NULL PRIMARY KEY,
  RAZAO_SOCIAL                 VARCHAR2(60) NOT NULL,
  NOME_FANTASIA                VARCHAR2(60),
  CGC                          VARCHAR2(14),
  UF                           VARCHAR2(2),
  PARTICIPA_CREDITO_COBRANCA   NUMBER(1),
  EMPRESA_PLANO_CONTAS_ESPELHO NUMBER(9) REFERENCES ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA)
);

-- Branch relation, one row per (head office, branch):
--   CODIGO_EMPRESA        = the head office,
--   CODIGO_EMPRESA_FILIAL = the branch ("the company of the branch").
-- Read this way, "CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM ZAVRO_FIS.FILIAL E
-- WHERE E.CODIGO_EMPRESA_FILIAL = N)" lets a branch N use the accounts of its head office,
-- and "NOT EXISTS (... F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA)" lists the companies that
-- are no branch of another.
CREATE TABLE ZAVRO_FIS.FILIAL (
  CODIGO_EMPRESA        NUMBER(9) NOT NULL REFERENCES ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA),
  CODIGO_EMPRESA_FILIAL NUMBER(9) NOT NULL REFERENCES ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA),
  PRIMARY KEY (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL)
);

-- Chart of accounts. CONTA is the account number users type and the parameters store;
-- CODIGO_CONTA_CONTABIL is the internal key. The hierarchy is CODIGO_CONTA_CONTABIL_PAI
-- (NULL at the top): an account with children is a summary account and cannot be posted to,
-- which is what ZAVRO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS answers.
CREATE TABLE ZAVRO_FIS.CONTA_CONTABIL (
  CODIGO_CONTA_CONTABIL     NUMBER(9) NOT NULL PRIMARY KEY,
  CONTA                     NUMBER(15) NOT NULL,
  DESCRICAO                 VARCHAR2(100) NOT NULL,
  CODIGO_EMPRESA            NUMBER(9) NOT NULL REFERENCES ZAVRO_FIS.EMPRESA (CODIGO_EMPRESA),
  ATIVA                     NUMBER(1) DEFAULT 1,
  VISIVEL_FINANCEIRO        NUMBER(1) DEFAULT 1,
  POSSUI_CENTRO_CUSTO       NUMBER(1) DEFAULT 0,
  CODIGO_CONTA_CONTABIL_PAI NUMBER(9) REFERENCES ZAVRO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL)
);
CREATE INDEX ZAVRO_FIS.IX_CONTA_CONTABIL_CONTA ON ZAVRO_FIS.CONTA_CONTABIL (CONTA);
CREATE INDEX ZAVRO_FIS.IX_CONTA_CONTABIL_PAI ON ZAVRO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL_PAI);

-- Cost objects an account may be apportioned to.
CREATE TABLE ZAVRO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (
  CODIGO_CONTA_CONTABIL NUMBER(9) NOT NULL REFERENCES ZAVRO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL),
  CODIGO_OBJETO_CUSTO   NUMBER(9) NOT NULL REFERENCES ZAVRO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO),
  PRIMARY KEY (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO)
);

-- Freight modalities of the electronic invoice, suite-wide. The code is text: users type it,
-- the screen refuses anything but one of 0, 1, 2, 3, 4 and 9, and queries compare it with
-- numbers (IN (0,1,2,3,4,9), TO_NUMBER). Two characters so that a typed "10" reaches the
-- screen's own check instead of failing on the column width.
CREATE TABLE ZAVRO_FIS.MODALIDADE_FRETE_NFE (
  CODIGO_MODALIDADE_FRETE VARCHAR2(2) NOT NULL PRIMARY KEY,
  DESCRICAO               VARCHAR2(100),
  TIPO_TRANSPORTE         VARCHAR2(1)
);

CREATE TABLE ZAVRO_FIS.TIPO_IMPOSTO (
  CODIGO_TIPO_IMPOSTO NUMBER(9) NOT NULL PRIMARY KEY,
  DESCRICAO           VARCHAR2(60) NOT NULL
);

-- Cargo types of the electronic transport manifest, a fixed list. The screen reads it with
-- SELECT * and addresses the columns by their captions, so the view's own column names are
-- "Código" and "Descrição", in that order.
CREATE VIEW ZAVRO_FIS.V_TIPO_CARGA AS
  SELECT 1 "Código", 'Granel sólido' "Descrição" FROM DUAL UNION ALL
  SELECT 2, 'Granel líquido' FROM DUAL UNION ALL
  SELECT 3, 'Frigorificada' FROM DUAL UNION ALL
  SELECT 4, 'Conteinerizada' FROM DUAL UNION ALL
  SELECT 5, 'Carga Geral' FROM DUAL UNION ALL
  SELECT 6, 'Neogranel' FROM DUAL UNION ALL
  SELECT 7, 'Perigosa (granel sólido)' FROM DUAL UNION ALL
  SELECT 8, 'Perigosa (granel líquido)' FROM DUAL UNION ALL
  SELECT 9, 'Perigosa (carga frigorificada)' FROM DUAL UNION ALL
  SELECT 10, 'Perigosa (conteinerizada)' FROM DUAL UNION ALL
  SELECT 11, 'Perigosa (carga geral)' FROM DUAL;
