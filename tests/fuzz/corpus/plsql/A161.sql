select replace(wm_concat(pb.nome_alias),',',';') estacoes_trabalho
from zavro_ven.parametros_estacao_expedicao pe
,zavro_pcp.parametro_balanca pb
where pb.id_parametro_balanca = pe.id_parametro_balanca
and pb.codigo_empresa = :codigo_empresa and pe.permite_caixaria = 1
group by pb.nome_alias
order by pb.nome_alias
