SELECT cl.codigo_cliente, cl.cgc, cl.razao_social
FROM zavro_fin.cliente cl
WHERE cl.ativo_safe_trace = 1
ORDER BY cl.razao_social ASC
