SELECT o.Descricao "Descrição", o.Codigo_Objeto_Custo "Código" FROM ZAVRO_GER.OBJETO_CUSTO o WHERE o.Ativo = 1
