SELECT codigo_instrucao_cobranca "Código" , descricao "Descrição" FROM zavro_fin.instrucao_cobranca i WHERE i.campo_modificacao = 'A' and i.tipo_modificacao = 'S' ORDER BY "Código"
