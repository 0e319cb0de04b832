SELECT /*PRG#4512*/ codigo_indice "Código", descricao "Descrição" FROM zavro_fin.indice
