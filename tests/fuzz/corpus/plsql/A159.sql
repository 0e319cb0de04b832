SELECT descricao "Descrição", id_camara "Código"
FROM ZAVRO_MAT.CAMARA WHERE ativo = 1
