SELECT codigo_despesa "Código", descricao "Descrição" FROM zavro_fro.tipo_despesa WHERE tipo_despesa = 'C' ORDER BY codigo_despesa
