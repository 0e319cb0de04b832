SELECT /*PRG#4512*/ c.sequencial_categoria_pedido "Código", c.descricao "Categoria" FROM zavro_ven.categoria_pedido c where c.ativa = 1
