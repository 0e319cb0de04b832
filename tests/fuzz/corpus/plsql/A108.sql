SELECT /*PRG# 5998*/ Descricao "Descrição", Codigo_Objeto_Custo "Código" FROM ZAVRO_GER.OBJETO_CUSTO WHERE Ativo = 1
