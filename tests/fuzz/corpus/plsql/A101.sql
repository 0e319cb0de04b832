select /*PRG#4512*/ codigo_empenho "Código", descricao "Descrição" from ZAVRO_ger.empenho where ativo = 1 and tipo_empenho_financeiro = 1
