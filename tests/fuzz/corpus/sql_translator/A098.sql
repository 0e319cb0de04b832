SELECT /*PRG# 4512*/ Tmp.*,
o.descricao
FROM(
SELECT e.codigo_empenho,
c.possui_centro_custo,
(SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co
WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,
decode((SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co
WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),1,
(SELECT co.codigo_objeto_custo FROM zavro_fis.conta_contabil_objeto_custo co
WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),NULL) codigo_objeto_custo,
c.codigo_conta_contabil,
c.conta
FROM zavro_ger.empenho e,
zavro_fis.conta_contabil c
WHERE e.Id_Conta_Contabil = c.codigo_conta_contabil
and e.codigo_empenho = :codigo_empenho
)tmp,
zavro_ger.objeto_custo o
WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)
