SELECT /*PRG#4512*/ codigo_despesa "Código", descricao "Descrição" FROM zavro_fro.tipo_despesa
