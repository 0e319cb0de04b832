SELECT ac.*
FROM
zavro_ven.permissao_analise_credito AC
WHERE
ac.codigo_empresa = :codigo_empresa
