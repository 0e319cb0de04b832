Select T.codigo
From Zavro_Fin.tipo_cadastro_usuario U
, Zavro_fin.Tipo_Cadastro T
WHERE T.id_tipo_cadastro = U.id_tipo_cadastro
AND T.codigo = :Codigo
