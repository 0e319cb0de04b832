SELECT /*PRG# 5998*/ Tmp.*,
o.descricao
FROM(
SELECT c.conta,
c.possui_centro_custo,
(SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co
WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,
decode((SELECT COUNT(1) FROM zavro_fis.conta_contabil_objeto_custo co
WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),1,
(SELECT co.codigo_objeto_custo FROM zavro_fis.conta_contabil_objeto_custo co
WHERE co.codigo_conta_contabil = c.codigo_conta_contabil),NULL) codigo_objeto_custo,
c.codigo_conta_contabil
FROM zavro_fis.conta_contabil c
WHERE c.conta = :conta
AND ((c.codigo_empresa = :codigo_empresa) OR
(codigo_empresa IN (SELECT e.codigo_empresa
FROM zavro_fis.filial e
WHERE e.codigo_empresa_filial = :codigo_empresa)))
)tmp,
zavro_ger.objeto_custo o
WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)
