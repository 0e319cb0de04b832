SELECT t.numero_tabela "Tabela", t.descricao "Nome" FROM zavro_ven.tabela_preco t WHERE t.codigo_empresa = 1
