select /*PRG#4512*/ ID_LAYOUT_EXP "Código", DESCRICAO "Descrição" from ZAVRO_VEN.LAYOUT_EXP WHERE ativo = 1
