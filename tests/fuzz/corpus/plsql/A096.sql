SELECT descricao "Descrição", codigo_destino "Código" FROM ZAVRO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT Where id_camara is null AND ATIVO = 1
