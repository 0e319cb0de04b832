SELECT /*PRG#4512*/ descricao "Descrição", id_layout_exp "Código"
FROM zavro_ven.layout_exp
WHERE ativo = 1
AND novo_layout = 1
