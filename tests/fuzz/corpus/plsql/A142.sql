select /*PRG#4512*/ codigo_objeto_custo "Código", descricao "Descrição" from ZAVRO_ger.objeto_custo where ativo = 1
