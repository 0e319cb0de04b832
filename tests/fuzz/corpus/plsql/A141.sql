select /*PRG#4512*/ codigo_indice "Código", descricao "Descrição" from ZAVRO_FIN.INDICE
