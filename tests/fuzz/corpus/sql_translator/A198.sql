SELECT cl.codigo_cliente "Código", cl.cgc "CNPJ", cl.razao_social "Razão Social" FROM zavro_fin.cliente cl WHERE cl.ativo_safe_trace = 0 ORDER BY cl.razao_social ASC
