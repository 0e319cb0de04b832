SELECT /*PRG#4512*/ c.sequencial_categoria_entrada "Código", c.descricao "Categoria" FROM zavro_mat.categoria_nota_entrada c where c.ativa = 1
