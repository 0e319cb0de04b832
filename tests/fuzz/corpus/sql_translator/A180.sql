SELECT codigo_especie "Código" , nome "Descrição" FROM zavro_fin.especie_comissao WHERE operacao = 'C' ORDER BY "Código"
