select pexped.id_parametro_estacao_expedicao
,pexped.id_parametro_balanca
,pexped.codigo_empresa
,pexped.permite_carne_com_osso
,pexped.permite_caixaria
,pb.estacao
,pb.nome_alias
from zavro_ven.parametros_estacao_expedicao pexped
,zavro_pcp.parametro_balanca pb
where pexped.id_parametro_balanca = pb.id_parametro_balanca
and pexped.codigo_empresa = :codigo_empresa
and ((:filtra_carne_osso = 0) or ((:filtra_carne_osso = 1) and (pexped.permite_carne_com_osso = :permite_carne_com_osso)))
and ((:filtra_caixaria = 0) or ((:filtra_caixaria = 1) and (pexped.permite_caixaria = :permite_caixaria)))
order by pb.estacao
