select /*PRG#4512*/ R.codigo_representante "Código", R.razao_social "Descrição" from ZAVRO_FIN.REPRESENTANTE R, zavro_ven.v_entidade e where R.id_entidade = e.id_entidade
