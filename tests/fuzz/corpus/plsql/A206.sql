SELECT 1 FROM zavro_fis.conta_contabil_objeto_custo co
WHERE co.codigo_conta_contabil = :CODIGO_CONTA_CONTABIL
