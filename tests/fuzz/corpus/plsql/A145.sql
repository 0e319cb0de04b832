select /*PRG#4512*/ sequencial_especie_titulo "Código", descricao "Descrição", codigo_especie "Espécie" from ZAVRO_FIN.ESPECIE_TITULO
