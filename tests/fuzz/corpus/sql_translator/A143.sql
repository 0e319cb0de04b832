select /*PRG#4512*/ id_especie_cobranca "Código", descricao "Descrição" from ZAVRO_FIN.ESPECIE_COBRANCA
