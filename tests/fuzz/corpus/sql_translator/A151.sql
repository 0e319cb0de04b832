SELECT Sequencial_Categoria_Entrada "Código" , Descricao "Descrição" FROM zavro_mat.Categoria_Nota_Entrada WHERE ativa = 1 ORDER BY Descricao
