select p.* ,
r.nome_fantasia nome_fantasia
from zavro_ven.parametros_excecao_agente_can p ,
zavro_fin.representante r
where r.codigo_representante = p.codigo_representante
and p.codigo_empresa = :codigo_empresa
order by p.codigo_representante
