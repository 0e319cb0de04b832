select /*PRG#4512*/ o.codigo_objeto_custo "Código", o.descricao "Objeto de Custo" from ZAVRO_ger.objeto_custo o where o.ativo = 1
