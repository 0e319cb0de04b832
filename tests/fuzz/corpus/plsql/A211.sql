SELECT TC.CODIGO_TIPO_CLIENTE "Código" , TC.DESCRICAO "Descrição" FROM ZAVRO_FIN.TIPO_CLIENTE TC order by tc.codigo_tipo_cliente
