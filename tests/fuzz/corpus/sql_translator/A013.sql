SELECT ativo FROM zavro_ven.layout_exp WHERE id_layout_exp = :id_layout_exp
