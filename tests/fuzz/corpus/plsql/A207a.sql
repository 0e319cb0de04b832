SELECT O.Descricao "Descrição", O.Codigo_Objeto_Custo "Código" FROM ZAVRO_GER.OBJETO_CUSTO O WHERE O.Ativo = 1 AND EXISTS (SELECT 1 FROM zavro_fis.conta_contabil_objeto_custo co
WHERE co.codigo_objeto_custo = o.codigo_objeto_custo
AND co.codigo_conta_contabil = 10 )
