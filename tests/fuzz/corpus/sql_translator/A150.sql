SELECT codigo_despesa "Código", descricao "Descrição" FROM zavro_fro.tipo_despesa ORDER BY codigo_despesa
