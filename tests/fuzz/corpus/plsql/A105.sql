SELECT /*PRG# 5998*/ cc.Descricao "Descrição", cc.conta "Conta" FROM zavro_fis.conta_contabil cc WHERE cc.ativa = 1 AND cc.visivel_financeiro = 1 AND ((cc.codigo_empresa = 1 ) OR
(codigo_empresa IN (SELECT e.codigo_empresa
FROM zavro_fis.filial e
WHERE e.codigo_empresa_filial = 1 ))) AND zavro_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
