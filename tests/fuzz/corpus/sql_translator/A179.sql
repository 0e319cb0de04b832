SELECT id_ocorrencia_pagar "Código" , descricao "Descrição" FROM zavro_fin.ocorrencia_pagar WHERE campo_modificacao = 'A' order by "Código"
