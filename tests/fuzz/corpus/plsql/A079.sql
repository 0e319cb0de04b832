SELECT /*PRG#4512*/ Codigo_Tipo_Baixa "Código", Descricao "Descrição" FROM Zavro_Fin.Tipo_Baixa WHERE Tipo = 'N' ORDER BY Descricao
