SELECT /*PRG#4512*/ codigo "Código", descricao "Categoria" FROM zavro_fro.categoria_viagem
