select codigo_empresa,
uf,
'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,
razao_social desc_empresa_faturamento,
nome_fantasia
from zavro_fis.empresa
where zavro.permissao_empresa(codigo_empresa) = 1
order by razao_social
