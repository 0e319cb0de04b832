SELECT /*PRG#4512*/ codigo_instrucao_cobranca "Código", descricao "Descrição" FROM zavro_fin.instrucao_cobranca where gera_remessa = 1 and tipo_complemento = 'C'
