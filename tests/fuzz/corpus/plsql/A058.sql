SELECT codigo_almoxarifado "Código", nome "Descrição" FROM zavro_mat.v_almoxarifado WHERE codigo_empresa = 1
