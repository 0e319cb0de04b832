select codigo_destino , descricao from zavro_ven.v_destino_recepcao_produto_mat where upper( descricao)= upper(:descricao)
