select r.codigo_representante "Código" , r.nome_fantasia "Nome" from zavro_fin.representante r, zavro_ven.v_entidade e where not exists (select 1 from zavro_ven.parametros_excecao_agente_can p where r.codigo_representante = p.codigo_representante and codigo_empresa = '1' )
and r.id_entidade = e.id_entidade order by r.codigo_representante
