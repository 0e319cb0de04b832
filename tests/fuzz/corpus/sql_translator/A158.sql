SELECT /* PRG4512 */ t.codigo_tipo_movimentacao "Código", t.descricao "Descrição", t.operacao "Operação"
FROM zavro_mat.tipo_movimentacao t
WHERE t.operacao = 'E'
ORDER BY t.descricao
