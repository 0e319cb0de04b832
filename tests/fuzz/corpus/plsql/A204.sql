SELECT O.Descricao "Descrição", O.Codigo_Objeto_Custo "Código" FROM ZAVRO_GER.OBJETO_CUSTO O WHERE O.Ativo = 1
