SELECT codigo_situacao "Código", descricao "Descrição" FROM zavro_fin.situacao_cliente
