SELECT * FROM (
SELECT a.codigo_almoxarifado "Código", a.nome "Almoxarifado" FROM zavro_mat.v_almoxarifado a WHERE a.codigo_empresa = 1
)
/* Clausula WHERE */
WHERE "Código" >= :VALOR
/* Clausula ORDER BY */
