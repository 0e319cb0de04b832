SELECT a.codigo_almoxarifado "Código", a.nome "Almoxarifado" FROM zavro_mat.v_almoxarifado a
