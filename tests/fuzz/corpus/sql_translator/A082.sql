SELECT codigo_destino "Código", descricao "Descrição", ID_DESTINO_RECEPCAO_PRODUTO "Id" FROM ZAVRO_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT where id_camara is not null AND ATIVO = 1 order by codigo_destino
