SELECT id_layout_exp "Código", descricao "Descrição" FROM zavro_ven.layout_exp WHERE ativo = 1
