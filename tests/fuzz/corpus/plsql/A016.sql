SELECT * FROM (
SELECT t.sequencial_transportadora "Código", t.Razao_Social "Descrição"FROM zavro_ven.Transportadora t, zavro_ven.v_entidade e where t.id_entidade = e.id_entidade order by razao_social
)
/* Clausula WHERE */
WHERE UPPER("Descrição") LIKE :VALOR
/* Clausula ORDER BY */
ORDER BY "Código"
