select codigo_natureza_operacao "Código", nome "Natureza Operação" from zavro_mat.natureza_operacao ORDER BY nome
